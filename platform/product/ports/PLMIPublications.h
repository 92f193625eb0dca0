#pragma once

#include "NUQIHyxParm.h"
#include "NUQIInstance.h"
#include "PLMIIterator.h"
#include "PLMIPublication.h"

/// The ports of a product or representation reference. All operations give E_FAIL on a deleted one.
///
/// A copy of a port (see `NUQAnnex::CopyTo`) under a copy of its representation reference publishes the corresponding
/// feature of that copy.
class PLMIPublications : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIPublications);

 public:
  /// These two take constant time. E_FAIL, with null, when no port has the identifier.
  virtual HRESULT Count(int& count) const = 0;
  virtual HRESULT GetByName(std::string_view identifier, PLMIPublication_var& publication) const = 0;
  /// Over the ports that exist now, in creation order. `iterator` must be null on entry and receives one reference.
  virtual HRESULT Iterator(PLMIIterator*& iterator) const = 0;

  /// E_INVALIDARG for anything but a port of this owner.
  virtual HRESULT Remove(const NUQBaseUnknown* publication) = 0;
  virtual HRESULT RemoveByName(std::string_view identifier) = 0;
  virtual HRESULT RemoveAll() = 0;

  /// These add a port of the type (without one, the modeler's port type) or like the proxy, and load the representation
  /// that it points into. `pointed` may be null; `publication` must be empty. An identifier in use gives
  /// "ProductERR_2302". A failure leaves no port behind.
  virtual HRESULT AddFromType(const NUQIType_var& type, std::string_view identifier,
                              const NUQListValNUQIHyxParm_var& publicParameters,
                              const NUQListValNUQIHyxParm_var& controlledParameters,
                              const NUQILinkableObject_var& pointed, PLMIPublication_var& publication) = 0;
  virtual HRESULT AddFromType(const NUQIType_var& type, std::string_view identifier,
                              const NUQListValNUQIHyxParm_var& publicParameters,
                              const NUQListValNUQIHyxParm_var& controlledParameters,
                              const PLMIOmbVirtualObjectDescriptor& pointed, PLMIPublication_var& publication) = 0;
  virtual HRESULT AddFromProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                               const NUQILinkableObject_var& pointed, PLMIPublication_var& publication) = 0;
  virtual HRESULT AddFromProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                               const PLMIOmbVirtualObjectDescriptor& pointed, PLMIPublication_var& publication) = 0;

  /// Adds a port with the attributes and the pointed object of one of this owner's, under another identifier.
  virtual HRESULT DuplicatePublication(const NUQBaseUnknown* original, std::string_view identifier,
                                       PLMIPublication_var& publication) = 0;
  /// Gives one of this owner's ports another pointed object and identifier, or neither.
  virtual HRESULT ReplaceAndRenamePublication(const NUQBaseUnknown* publication, const NUQILinkableObject_var& pointed,
                                              std::string_view identifier) = 0;
};

using PLMIPublications_var = NUQHandle<PLMIPublications>;
