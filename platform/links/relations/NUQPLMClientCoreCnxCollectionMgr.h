#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQOmbCuteUniversalLink.h"

class NUQRelationCollection;

/// The semantic relations that an entity owns under one path name (see `NUQSRPathName`), oldest first. Every operation
/// gives E_FAIL when the owner is not loaded, and none marks it modified.
class NUQPLMClientCoreCnxCollectionMgr {
 public:
  /// The name must outlive this object.
  NUQPLMClientCoreCnxCollectionMgr(const NUQIPLMClientCoreSpecializedEntity* owner, std::string_view pathName,
                                   NUQModelerKey)
      : owner_(owner), pathName_(pathName) {}

  /// Duplicates are accepted. E_INVALIDARG for an unknown path name.
  HRESULT AppendTarget(const NUQOmbCuteUniversalLink& link);
  HRESULT GetSize(int& size) const;
  /// What the relation at a position counted from 1 points at: an entity, or a virtual object for a longer path. It
  /// fails like `PLMLinkFacade::GetTargetComponents`.
  HRESULT GetTarget(int position, const IID& iid, NUQBaseUnknown*& target) const;
  /// Breaks them all.
  HRESULT Unset();

 private:
  NUQRelationCollection* Find() const;

  NUQEntitySR owner_;
  std::string_view pathName_;
};
