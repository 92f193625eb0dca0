/*
 * Keeps the relations of one owner and kind in step across three places: the slots in order of
 * creation, the hash by path, and the session's index by last element. `Index` and `Unindex`
 * change the last two together. Both find a relation through its present path, so a path may
 * change or be emptied only once the old entries are dealt with.
 */
#include "NUQRelationCollection.h"

#include "NUQPointingRelations.h"
#include "NUQSession.h"

namespace {

// Shared by all collections, so that ages can be compared across them.
constinit std::uint64_t nextSerial = 0;

std::uint64_t HashOf(const NUQComplexId& path) {
  std::uint64_t hash = 0;
  for (auto id = path.rbegin(); id != path.rend(); ++id) {
    hash = NUQRelationCollection::HashStep(hash, id->GetPhysicalId());
  }
  return hash;
}

}  // namespace

NUQRelationCollection::NUQRelationCollection(NUQEntity& owner, const NUQRelationKind& kind)
    : owner_(owner), kind_(kind), pointing_(NUQSession::Require().Annex<NUQPointingRelations>()) {}

PLMLinkFacade NUQRelationCollection::At(int position) {
  if (position < 1 || position > Size()) return {};
  // The last slot is never a gap, so this position needs no compaction. With slots A, gap, C,
  // position 2 answers C directly, while position 1 first closes the gap.
  if (position == Size()) return PLMLinkFacade(slots_.back());
  CloseGaps();
  return PLMLinkFacade(slots_[position - 1]);
}

std::vector<PLMLinkFacade> NUQRelationCollection::All() const {
  std::vector<PLMLinkFacade> links;
  for (const auto& relation : slots_) {
    if (relation) links.emplace_back(relation);
  }
  return links;
}

template <class Identifies>
std::vector<PLMLinkFacade> NUQRelationCollection::Pointing(std::uint64_t hash, Identifies identifies) const {
  std::vector<PLMLinkFacade> links;
  // Different paths may share a hash, so `identifies` compares the whole path.
  for (auto [entry, end] = byPath_.equal_range(hash); entry != end; ++entry) {
    if (identifies(entry->second->path)) links.push_back(FacadeOf(*entry->second));
  }
  // The hash table keeps no order of creation, and rerouting inserts entries anew.
  std::sort(links.begin(), links.end(), [](const PLMLinkFacade& left, const PLMLinkFacade& right) {
    return NUQSemanticRelation::IsOlder(left.GetRelation(), right.GetRelation());
  });
  return links;
}

std::vector<PLMLinkFacade> NUQRelationCollection::PointingAt(NUQObjectSpan path) const {
  std::uint64_t hash = 0;
  for (std::size_t index = path.size(); index-- > 0;) hash = HashStep(hash, PhysicalIdOf(path[index]));
  return Pointing(hash, [&](const NUQComplexId& ids) {
    if (ids.size() != path.size()) return false;
    for (std::size_t index = 0; index < ids.size(); ++index) {
      if (ids[index].GetPhysicalId() != PhysicalIdOf(path[index])) return false;
    }
    return true;
  });
}

std::vector<PLMLinkFacade> NUQRelationCollection::PointingAt(const NUQPathSuffixes& suffixes, std::size_t first) const {
  const std::span<const std::uint64_t> ids = suffixes.IdsFrom(first);
  return Pointing(suffixes.HashFrom(first), [&](const NUQComplexId& path) {
    return std::equal(
        path.begin(), path.end(), ids.begin(), ids.end(),
        [](const NUQPLMID_Simple& id, std::uint64_t physicalId) { return id.GetPhysicalId() == physicalId; });
  });
}

NUQSemanticRelation& NUQRelationCollection::Append(NUQComplexId path) {
  // Whatever allocates comes first, so that a failure leaves the collection as it was.
  auto relation = std::make_shared<NUQSemanticRelation>();
  relation->collection = this;
  relation->path = std::move(path);
  relation->slot = slots_.size();
  slots_.emplace_back();
  try {
    Index(*relation);
  } catch (...) {
    slots_.pop_back();
    throw;
  }
  // Given only once nothing can fail any more, so a failed call uses up no serial.
  relation->serial = nextSerial++;
  return *(slots_.back() = std::move(relation));
}

void NUQRelationCollection::Reroute(NUQSemanticRelation& relation, NUQComplexId path) {
  // The step that may run out of memory comes first, while the old path still leads to both
  // entries.
  pointing_.Move(relation, kind_, path.back());
  auto entry = byPath_.extract(FindEntry(relation));
  relation.path = std::move(path);
  // The extracted node is reused under its new key, so no new one is allocated. Slot and serial
  // stay, and with them the relation's place in the order.
  entry.key() = HashOf(relation.path);
  byPath_.insert(std::move(entry));
}

void NUQRelationCollection::Remove(NUQSemanticRelation& relation) {
  Unindex(relation);
  // Keeps the relation alive while it is emptied, as the slot may have been its last owner.
  const std::shared_ptr<NUQSemanticRelation> removed = std::move(slots_[relation.slot]);
  *removed = {};

  while (!slots_.empty() && !slots_.back()) slots_.pop_back();
  // Compacting only when more than half the slots are gaps spreads its cost over the removals.
  // Taking 10 relations from the front compacts at the sixth removal, when 10 slots exceed twice
  // the 4 left.
  if (slots_.size() > 2 * byPath_.size()) CloseGaps();
}

void NUQRelationCollection::Clear() {
  for (const auto& relation : slots_) {
    if (!relation) continue;
    // Needs the path, so it comes before the relation is emptied. The hash is cleared as a whole
    // afterwards, without looking up each entry.
    pointing_.Erase(*relation, kind_);
    *relation = {};
  }
  slots_.clear();
  byPath_.clear();
}

void NUQRelationCollection::Index(NUQSemanticRelation& relation) {
  const auto entry = byPath_.emplace(HashOf(relation.path), &relation);
  try {
    pointing_.Insert(relation, kind_);
  } catch (...) {
    byPath_.erase(entry);
    throw;
  }
}

void NUQRelationCollection::Unindex(const NUQSemanticRelation& relation) {
  byPath_.erase(FindEntry(relation));
  pointing_.Erase(relation, kind_);
}

NUQRelationCollection::ByPath::const_iterator NUQRelationCollection::FindEntry(
    const NUQSemanticRelation& relation) const {
  const auto [first, end] = byPath_.equal_range(HashOf(relation.path));
  // Several relations may point along the same path, so the address decides. The relation must be
  // indexed, as callers use the result unchecked.
  return std::find_if(first, end, [&](const auto& entry) { return entry.second == &relation; });
}

void NUQRelationCollection::CloseGaps() {
  if (slots_.size() == byPath_.size()) return;
  std::erase(slots_, nullptr);
  // `Remove` and `FacadeOf` reach a relation through its stored slot, so the numbers must follow
  // the shift.
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) slots_[slot]->slot = slot;
}
