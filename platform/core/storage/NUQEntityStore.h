#pragma once

#include <span>

#include "NUQAggregationGraph.h"
#include "NUQEntity.h"
#include "NUQEntityTable.h"
#include "NUQPLMClientCore.h"
#include "NUQSmallVector.h"

/// The entities of a session: it makes, owns, finds and deletes them.
class NUQEntityStore final : public NUQPLMClientCore {
 public:
  /// Of the open session, which must exist. It does whenever a loaded entity is at hand.
  static NUQEntityStore& Current();
  /// The loaded or unloaded entity of a physical identifier; null for a deleted or unknown one.
  static NUQEntity* FindIdentified(std::uint64_t physicalId);

  HRESULT CreateEntity(const NUQPLMType& type, NUQBaseUnknown* father, NUQBaseUnknown* target,
                       NUQEntitySR& entity) override;
  HRESULT DeleteEntities(const NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities,
                         NUQDeletionContext context = NUQDeletionContext::Explicit) override;
  HRESULT DeleteEntity(const NUQEntitySR& entity, NUQDeletionContext context = NUQDeletionContext::Explicit) override;
  HRESULT DeleteEntity(const NUQEntitySR& entity, NUQDeletionContext context, const NUQPLMDeletionHook& hook) override;

  /// `CreateEntity` where the reason of a failure does not matter: null then.
  NUQEntity* Create(const NUQPLMType& type, NUQEntity* father = nullptr, NUQEntity* target = nullptr);
  /// A new entity with the type, attributes and extensions of `original` and what its annexes pass on; no children.
  /// `reservedId`, unless it is 0, comes from `ReserveId` and has not been used.
  NUQEntity* Copy(const NUQEntity& original, NUQEntity* father, NUQEntity* target, std::uint64_t reservedId = 0);
  /// The physical identifier for a copy that is about to be made. Until then it designates nothing.
  std::uint64_t ReserveId();

  /// Takes the entity and what it aggregates out of reach. Its relations stay, without this end.
  void Unload(NUQEntity& entity);
  /// For the end of the session.
  void RetireAll();

  /// What the session's instances link, kept free of cycles.
  NUQAggregationGraph& Aggregation() { return aggregation_; }

 private:
  /// Those that one deletion or unload takes, held. Mostly one, with little that goes with it.
  using Entities = NUQSmallVector<NUQOmxSR<NUQEntity>, 4>;

  static HRESULT CheckPlace(const NUQPLMType& type, const NUQEntity* father, const NUQEntity* target);
  NUQEntity* CreateAs(std::uint64_t physicalId, const NUQPLMType& type, NUQEntity* father, NUQEntity* target);
  /// Marks an entity for a deletion and adds it to the list, unless a deletion has it already.
  static void Condemn(NUQEntity& entity, Entities& doomed);
  static void CondemnDependents(Entities& doomed);
  static bool IsInstantiatedElsewhere(const NUQEntity& entity);
  /// `given`, where there is one, is the hook of the one entity named.
  HRESULT Delete(std::span<const NUQEntitySR> entities, NUQDeletionContext context,
                 const NUQPLMDeletionHook* given = nullptr);
  void Remove(std::span<const NUQOmxSR<NUQEntity>> entities, NUQEntity::State state);

  /// The loaded and unloaded ones.
  NUQEntityTable entities_;
  NUQAggregationGraph aggregation_;
};
