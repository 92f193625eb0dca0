#include "NUQRelationCollection.h"

#include "NUQPointingRelations.h"
#include "NUQSession.h"

namespace {

constinit std::uint64_t nextSerial = 0;

constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t physicalId) {
  return (hash ^ hash >> 32 ^ physicalId) * 0x9E3779B97F4A7C15;
}

std::uint64_t HashOf(const NUQComplexId& path) {
  std::uint64_t hash = 0;
  for (const NUQPLMID_Simple& id : path) hash = Mix(hash, id.GetPhysicalId());
  return hash;
}

/// 0, which identifies nothing, for what is no entity.
std::uint64_t PhysicalIdOf(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  return entity ? entity->PhysicalId() : 0;
}

std::uint64_t HashOf(NUQObjectSpan path) {
  std::uint64_t hash = 0;
  for (std::size_t index = 0; index < path.size(); ++index) hash = Mix(hash, PhysicalIdOf(path[index]));
  return hash;
}

bool Identifies(const NUQComplexId& ids, NUQObjectSpan path) {
  if (ids.size() != path.size()) return false;
  for (std::size_t index = 0; index < ids.size(); ++index) {
    if (ids[index].GetPhysicalId() != PhysicalIdOf(path[index])) return false;
  }
  return true;
}

}  // namespace

NUQRelationCollection::NUQRelationCollection(NUQEntity& owner, const NUQRelationKind& kind)
    : owner_(owner), kind_(kind), pointing_(NUQSession::Require().Annex<NUQPointingRelations>()) {}

PLMLinkFacade NUQRelationCollection::At(int position) {
  if (position < 1 || position > Size()) return {};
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

std::vector<PLMLinkFacade> NUQRelationCollection::PointingAt(NUQObjectSpan path) const {
  std::vector<PLMLinkFacade> links;
  for (auto [entry, end] = byPath_.equal_range(HashOf(path)); entry != end; ++entry) {
    if (Identifies(entry->second->path, path)) links.push_back(FacadeOf(*entry->second));
  }
  std::sort(links.begin(), links.end(), [](const PLMLinkFacade& left, const PLMLinkFacade& right) {
    return NUQSemanticRelation::IsOlder(left.GetRelation(), right.GetRelation());
  });
  return links;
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
  relation->serial = nextSerial++;
  return *(slots_.back() = std::move(relation));
}

void NUQRelationCollection::Reroute(NUQSemanticRelation& relation, NUQComplexId path) {
  pointing_.Move(relation, kind_, path.back());
  auto entry = byPath_.extract(FindEntry(relation));
  relation.path = std::move(path);
  entry.key() = HashOf(relation.path);
  byPath_.insert(std::move(entry));
}

void NUQRelationCollection::Remove(NUQSemanticRelation& relation) {
  Unindex(relation);
  const std::shared_ptr<NUQSemanticRelation> removed = std::move(slots_[relation.slot]);
  *removed = {};

  while (!slots_.empty() && !slots_.back()) slots_.pop_back();
  if (slots_.size() > 2 * byPath_.size()) CloseGaps();
}

void NUQRelationCollection::Clear() {
  for (const auto& relation : slots_) {
    if (!relation) continue;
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
  return std::find_if(first, end, [&](const auto& entry) { return entry.second == &relation; });
}

void NUQRelationCollection::CloseGaps() {
  if (slots_.size() == byPath_.size()) return;
  std::erase(slots_, nullptr);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) slots_[slot]->slot = slot;
}
