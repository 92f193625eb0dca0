#pragma once

// The steps of the removal of a product instance that its father takes.

#include "NUQPLMClientCore.h"
#include "NUQPrdFatherSteps.h"

/// The instance management of the reference that a product instance is removed from. Its own management makes the
/// lists that the operations take only where somebody else's code receives them. The steps of a reference that does
/// not answer `NUQIPrdInstancesMgmt` answer E_INVALIDARG or do nothing.
class NUQPrdRemovalFather : public NUQPrdFatherSteps {
 public:
  using NUQPrdFatherSteps::NUQPrdFatherSteps;

  /// `CheckInstancesToRemove` of a list of `instance` alone.
  HRESULT CheckInstanceToRemove(const NUQBaseUnknown_var& instance) const;
  /// Whether an instance that has passed `CheckInstanceToRemove` is known to answer `NUQIPrdObject`, as the check of
  /// the reference's own management makes sure.
  bool ChecksProductObjects() const { return isOwn_; }
  /// `RemoveInstances`.
  HRESULT RemoveInstance(const NUQBaseUnknown_var& instance) const;
  /// `RemovePersistentInstance`, whose answer a deletion under way does not need. The instance is held by the caller,
  /// and is held again only for a step that is taken.
  void RemovePersistentInstance(const NUQBaseUnknown& instance, bool keepRepositioning) const;
  /// `NotifyInstancesChanged` with nothing inserted and `instance` removed. The reference's own management announces
  /// only to the product channel and to the reference's knowledge listeners, and is not asked while nobody listens.
  void AnnounceRemoval(const NUQBaseUnknown& instance) const;
};

/// Whether `RemovePLMInstance` of the father's instance-name manager could do anything. The product reference's own
/// only checks the instance, whose names leave the father's index with its entity, and is not asked.
bool NUQPrdNamesHearOfRemoval(const NUQBaseUnknown& father);

/// `DeleteEntity` of a product instance's entity. Where the instance's late type gives its deletion hook to the
/// module's class, the hook is told as the function that it is, and the instance makes no extension for it.
HRESULT NUQPrdDeleteInstanceEntity(NUQPLMClientCore& transaction, const NUQEntitySR& entity);
