#pragma once

#include <forward_list>

#include "NUQRelationCollection.h"

/// The semantic relations that an entity owns.
class NUQOwnedRelations final : public NUQAnnex {
 public:
  /// Null without a kind, for what is no loaded entity, and while the owner has had no relation of the kind.
  static NUQRelationCollection* Find(const NUQBaseUnknown* owner, const NUQRelationKind* kind);
  /// The owner must be loaded.
  static NUQRelationCollection& Get(NUQEntity& owner, const NUQRelationKind& kind);

  void CopyTo(NUQEntity& copy) const override;
  std::unique_ptr<NUQAnnex> Snapshot() const override;

 private:
  std::forward_list<NUQRelationCollection> collections_;
};
