/*
 * Keeps an owner's relations in one collection per kind and carries them over to copies of the
 * owner. `Get` makes a collection on first use, while `Find` only looks. Copying always goes
 * through a snapshot of plain values, which `CopyTo` appends to the copy as new relations.
 */
#include "NUQOwnedRelations.h"

namespace {

/// The relations that an owner passes on, as plain values that no search finds.
class SavedRelations final : public NUQAnnex {
 public:
  void Save(const NUQRelationCollection& collection) {
    if (collection.Kind().copied == Copied::Never) return;
    reference_ = collection.Owner().Target();
    for (const PLMLinkFacade& link : collection.All()) {
      relations_.push_back({collection.Kind(), link.GetRelation()->path, link.GetRelation()->blocks});
    }
  }

  void CopyTo(NUQEntity& copy) const override {
    for (const auto& [kind, path, blocks] : relations_) {
      // A copy that instantiates something else does not get these relations, as their paths lead
      // into the original's target.
      if (kind.copied == Copied::WithSameReference && reference_ != copy.Target()) continue;
      NUQOwnedRelations::Get(copy, kind).Append(path).blocks = blocks;
    }
  }

 private:
  using Copied = NUQRelationKind::Copied;

  struct Relation {
    const NUQRelationKind& kind;
    NUQComplexId path;
    decltype(NUQSemanticRelation::blocks) blocks;
  };

  // Held, so that the target compared with the copy's is still the same object.
  NUQOmxSR<NUQEntity> reference_;
  std::vector<Relation> relations_;
};

}  // namespace

NUQRelationCollection* NUQOwnedRelations::Find(const NUQBaseUnknown* owner, const NUQRelationKind* kind) {
  const NUQEntity* entity = NUQEntity::Loaded(owner);
  NUQOwnedRelations* relations = entity ? entity->FindAnnex<NUQOwnedRelations>() : nullptr;
  if (!relations) return nullptr;
  for (NUQRelationCollection& collection : relations->collections_) {
    // Kinds are compared by address, so callers must pass an entry of the `NUQRelationKind` table
    // and not a copy of one.
    if (&collection.Kind() == kind) return &collection;
  }
  return nullptr;
}

NUQRelationCollection& NUQOwnedRelations::Get(NUQEntity& owner, const NUQRelationKind& kind) {
  if (NUQRelationCollection* collection = Find(&owner, &kind)) return *collection;
  owner.Raise(NUQEntity::Mark::SemanticRelations);
  // A list node never moves, which matters because relations point back to their collection.
  return owner.Annex<NUQOwnedRelations>().collections_.emplace_front(owner, kind);
}

void NUQOwnedRelations::CopyTo(NUQEntity& copy) const { Snapshot()->CopyTo(copy); }

std::unique_ptr<NUQAnnex> NUQOwnedRelations::Snapshot() const {
  auto saved = std::make_unique<SavedRelations>();
  for (const NUQRelationCollection& collection : collections_) saved->Save(collection);
  return saved;
}
