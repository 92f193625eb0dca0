#pragma once

#include "NUQIOmbVirtualObject.h"
#include "NUQIPrdObject.h"
#include "NUQPathElement.h"
#include "NUQTie.h"

class NUQIPLOInfo;
class NUQIPLOInfoIterator;
using NUQIPLOInfo_var = NUQHandle<NUQIPLOInfo>;
using NUQIPLOInfoIterator_var = NUQHandle<NUQIPLOInfoIterator>;

/// Makes descriptions of product linkable objects.
class NUQIPLOInfoFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLOInfoFactory);

 public:
  /// Which changes concern a link: those of the target in its context, of the target out of context, of the context
  /// only, or none.
  enum class UpdateContract : std::uint32_t { TIC = 0, TOC = 1, CO = 2, NO = 3 };

  /// What a user has picked. With a `requiredRoot` the description starts below that product, or is relative to that
  /// representation reference. S_FALSE when the path holds no product and the description is of its leaf alone.
  virtual HRESULT CreatePLOInfoFromPathElement(const NUQPathElement& path, const NUQIPrdObject_var& requiredRoot,
                                               NUQIPLOInfo_var& description) = 0;
  /// The other ways to the same place, through ports.
  virtual HRESULT CreatePLOInfoIterator(const NUQIPLOInfo_var& description, NUQIPLOInfoIterator_var& shortcuts) = 0;
  virtual HRESULT CreateEmptyPLOInfo(NUQIPLOInfo_var& description) = 0;
  virtual HRESULT CreatePLOInfoFromSnapshot(const NUQIOmbVirtualObject* snapshot, NUQIPLOInfo_var& description) = 0;
};
using NUQIPLOInfoFactory_var = NUQHandle<NUQIPLOInfoFactory>;

template <class Implementation, class Interface = NUQIPLOInfoFactory>
class TIENUQIPLOInfoFactory : public NUQTie<Interface, Implementation> {
 public:
  HRESULT CreatePLOInfoFromPathElement(const NUQPathElement& path, const NUQIPrdObject_var& requiredRoot,
                                       NUQIPLOInfo_var& description) override {
    return this->Target().CreatePLOInfoFromPathElement(path, requiredRoot, description);
  }
  HRESULT CreatePLOInfoIterator(const NUQIPLOInfo_var& description, NUQIPLOInfoIterator_var& shortcuts) override {
    return this->Target().CreatePLOInfoIterator(description, shortcuts);
  }
  HRESULT CreateEmptyPLOInfo(NUQIPLOInfo_var& description) override {
    return this->Target().CreateEmptyPLOInfo(description);
  }
  HRESULT CreatePLOInfoFromSnapshot(const NUQIOmbVirtualObject* snapshot, NUQIPLOInfo_var& description) override {
    return this->Target().CreatePLOInfoFromSnapshot(snapshot, description);
  }
};
