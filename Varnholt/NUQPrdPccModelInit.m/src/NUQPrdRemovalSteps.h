#pragma once

// The steps of the removal of a product instance that its father takes.

#include "NUQIPrdInstancesMgmt.h"
#include "NUQPLMClientCore.h"

/// The instance management of the reference that a product instance is removed from. Where it is the reference's own,
/// it is not made: each step does what its operation would, and the lists that the operation takes are made only
/// where somebody else's code receives them. Another class's management is asked for once.
class NUQPrdRemovalFather {
 public:
  /// The reference, whose object is held by the caller, as any of its interfaces.
  explicit NUQPrdRemovalFather(const NUQBaseUnknown& reference);
  NUQPrdRemovalFather(const NUQPrdRemovalFather&) = delete;
  NUQPrdRemovalFather& operator=(const NUQPrdRemovalFather&) = delete;

  /// Whether the reference answers `NUQIPrdInstancesMgmt`. The steps of one that does not answer E_INVALIDARG or do
  /// nothing.
  explicit operator bool() const { return isOwn_ || other_; }
  /// The reference's object.
  const NUQBaseUnknown& Reference() const { return reference_; }

  /// `CheckInstancesToRemove` of a list of `instance` alone.
  HRESULT CheckInstanceToRemove(const NUQBaseUnknown_var& instance) const;
  /// `RemoveInstances`.
  HRESULT RemoveInstance(const NUQBaseUnknown_var& instance) const;
  /// `RemovePersistentInstance`, whose answer a deletion under way does not need.
  void RemovePersistentInstance(const NUQBaseUnknown_var& instance, bool keepRepositioning) const;
  /// `NotifyInstancesChanged` with nothing inserted and `instance` removed. The reference's own management announces
  /// only to the product channel and to the reference's knowledge listeners, and is not asked while nobody listens.
  void AnnounceRemoval(const NUQBaseUnknown_var& instance) const;

 private:
  const NUQBaseUnknown& reference_;
  bool isOwn_ = false;
  NUQIPrdInstancesMgmt_var other_;
};

/// Whether `RemovePLMInstance` of the father's instance-name manager could do anything. The product reference's own
/// only checks the instance, whose names leave the father's index with its entity, and is not asked.
bool NUQPrdNamesHearOfRemoval(const NUQBaseUnknown& father);

/// `DeleteEntity` of a product instance's entity. Where the instance's late type gives its deletion hook to the
/// module's class, the hook is told as the function that it is, and the instance makes no extension for it.
HRESULT NUQPrdDeleteInstanceEntity(NUQPLMClientCore& transaction, const NUQEntitySR& entity);
