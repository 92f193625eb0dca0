#pragma once

#include <string_view>

#include "NUQHandle.h"

/// The containers in which applications keep their own data inside a representation reference, of whichever modeler.
/// A container is a bare component: the application gives it behaviour by extending its late type. It is handed out
/// with one reference.
class PLMIRepReferenceApplicativeDataAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepReferenceApplicativeDataAccess);

 public:
  /// `baseType`, unless empty, is the late type from which `lateType` inherits. Without a name the container is known
  /// by its late type. E_FAIL when the name is taken, E_INVALIDARG for the late type of an entity or of a class.
  virtual HRESULT CreateApplicativeContainer(NUQBaseUnknown*& container, std::string_view lateType, const IID& iid,
                                             std::string_view baseType, std::string_view name) = 0;
  /// The container of that name, else the first of that late type. E_FAIL when there is none, E_NOINTERFACE when it
  /// lacks the interface.
  virtual HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                               NUQBaseUnknown*& container) const = 0;
};

using PLMIRepReferenceApplicativeDataAccess_var = NUQHandle<PLMIRepReferenceApplicativeDataAccess>;
