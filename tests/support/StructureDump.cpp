/*
 * Takes a snapshot of a run of entities and later holds it against the live ones. The constructor
 * walks the identifiers upwards from the first entity and keeps a `Record` of each one it finds.
 * `FindChange` compares those stored values with the present state and then looks beyond the last
 * identifier for newcomers, while `Lines` prints the stored values. `FindDisagreement` leaves the
 * stored values aside: it checks the recorded entities as they are now against the child lists,
 * name indexes and relation indexes that should lead to them.
 */
#include "StructureDump.h"

#include <sstream>

#include "AssemblyTest.h"
#include "NUQEntityStore.h"
#include "NUQNameIndex.h"
#include "NUQOwnedRelations.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPointingRelations.h"
#include "NUQPortLink.h"

namespace {

/// Identifiers are given in sequence, so a new entity is found unless more than these came and went before it.
constexpr std::uint64_t kLongestGap = 32;

// Both ends of the range are tried: from 100 it looks at 100 through 132, so 32 missing
// identifiers in a row are bridged and 33 end the search.
const NUQEntity* FindLoadedFrom(std::uint64_t firstId) {
  for (std::uint64_t id = firstId; id <= firstId + kLongestGap; ++id) {
    if (const NUQEntity* entity = NUQEntity::Loaded(NUQEntityStore::FindIdentified(id))) return entity;
  }
  return nullptr;
}

// Flattens the blocks into one list. The slot is added before the value is read, so an absent
// value still takes its place and the later ones keep their positions when two lists are compared.
std::vector<NUQOmxAny> ValuesOf(const NUQSemanticRelation& relation) {
  std::vector<NUQOmxAny> values;
  for (const auto& [type, block] : relation.blocks) {
    for (const NUQPLMAttribute& attribute : type.GetIAdpType()->Attributes())
      // An absent value stays none, which the dump shows.
      std::ignore = block.GetValue(attribute.name, values.emplace_back());
  }
  return values;
}

// An entity without a port link gives an empty designation, whose null target tells `Line` to
// print nothing.
NUQOmbDesignation PublishedBy(const NUQEntity& entity) {
  const NUQPortLink* link = NUQPortLink::Of(&entity);
  return link ? link->Place() : NUQOmbDesignation();
}

// The child must have a father. An empty name counts as found, but a name for which the father has
// no index counts as missing. The child itself is sought among the bearers, since another child
// may bear the same name.
bool FindsBearer(const NUQEntity& child, std::string_view attribute) {
  const std::string_view name = child.Text(attribute);
  if (name.empty()) return true;
  const NUQNameIndex* index = child.Father()->FindNameIndex(child.CoreType(), attribute);
  NUQListPtrNUQIPLMClientCoreSpecializedEntity bearers;
  if (index) index->AppendBearers(name, bearers);
  return bearers.Contains(&child);
}

bool ListsChild(const NUQEntity& father, const NUQEntity& child) {
  for (const NUQEntity* listed : father.Children(child.CoreType())) {
    if (listed == &child) return true;
  }
  return false;
}

/// Whether the relation is found by its path among its owner's, and among those that end at its last element. Each
/// look-up needs the entities that it hashes.
bool IsIndexed(const NUQRelationCollection& collection, const NUQSemanticRelation& relation) {
  // The path must have at least one element. Take 5, 6, 7 with 6 not in the store: the look-up by
  // whole path is skipped, but the relation must still be listed among those ending at 7. If 7 is
  // the one not found, neither check applies and the relation passes.
  std::vector<NUQBaseUnknown_var> path;
  for (const NUQPLMID_Simple& id : relation.path) path.emplace_back(NUQEntityStore::FindIdentified(id.GetPhysicalId()));
  if (std::find(path.begin(), path.end(), nullptr) == path.end()) {
    const std::vector<PLMLinkFacade> found = collection.PointingAt(NUQObjectSpan(path));
    const auto isThis = [&](const PLMLinkFacade& link) { return link.GetRelation() == &relation; };
    if (std::none_of(found.begin(), found.end(), isThis)) return false;
  }
  if (!path.back()) return true;
  const auto* ending = NUQPointingRelations::EndingAt(NUQEntity::Of(path.back().Get()), collection.Kind());
  return ending && std::find(ending->begin(), ending->end(), &relation) != ending->end();
}

/// The physical identifier of an entity, else "-".
std::string IdOf(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  return entity ? std::to_string(entity->PhysicalId()) : "-";
}

std::string Describe(const NUQEntity& entity) {
  return std::string(entity.GetType().Name()) + " '" + std::string(entity.Name()) + "'";
}

}  // namespace

// `nextId_` ends one past the last entity found: 10, 11 and 14 leave it at 15, which is where
// `FindChange` starts to look for new entities.
StructureDump::StructureDump(const NUQEntity& first) : nextId_(first.PhysicalId()) {
  while (const NUQEntity* entity = FindLoadedFrom(nextId_)) {
    records_.emplace_back(*entity);
    nextId_ = entity->PhysicalId() + 1;
  }
}

// Recorded entities come first, so an addition that also alters an older entity is reported as a
// change of the older one.
std::string StructureDump::FindChange() const {
  for (const Record& record : records_) {
    if (const char* part = record.FindChange()) return std::string("the ") + part + " of " + Describe(*record.entity);
  }
  const NUQEntity* added = FindLoadedFrom(nextId_);
  return added ? "a new " + Describe(*added) : "";
}

std::vector<std::string> StructureDump::Lines() const {
  std::vector<std::string> lines;
  for (const Record& record : records_) lines.push_back(record.Line());
  return lines;
}

std::string StructureDump::FindDisagreement() const {
  for (const Record& record : records_) {
    if (const char* index = record.FindDisagreement())
      return "the " + std::string(index) + " of " + Describe(*record.entity);
  }
  return "";
}

// The order of kinds, and of relations within a kind, is part of the result. As the lists are
// compared element by element, the same relations in another order count as a change.
std::vector<StructureDump::Relation> StructureDump::RelationsOf(const NUQEntity& entity) {
  std::vector<Relation> relations;
  if (!entity.FindAnnex<NUQOwnedRelations>()) return relations;
  for (const NUQRelationKind& kind : NUQRelationKind::All()) {
    const NUQRelationCollection* collection = NUQOwnedRelations::Find(&entity, &kind);
    if (!collection) continue;
    for (const PLMLinkFacade& link : collection->All()) {
      relations.push_back({link.GetRelation()->path, ValuesOf(*link.GetRelation())});
    }
  }
  return relations;
}

StructureDump::Record::Record(const NUQEntity& entity)
    : entity(&entity),
      father(entity.Father()),
      target(entity.Target()),
      relations(RelationsOf(entity)),
      published(PublishedBy(entity)) {
  // Stores a value for every attribute in the order of the type. No names are kept, so
  // `FindChange` and `Line` rely on this order to walk values and attributes in step.
  for (const NUQPLMAttribute& attribute : entity.GetType().Attributes()) values.push_back(entity.Value(attribute));
}

// Reports the first part that differs. Existence is tested first because the other tests read from
// the entity; father and target are compared by address only.
const char* StructureDump::Record::FindChange() const {
  const NUQEntity& now = *entity;
  if (now.IsNull()) return "existence";
  if (now.Father() != father || now.Target() != target) return "place";
  // The cursor moves on in the left operand of the test below, so it also steps past the date of
  // the last write. With the operands swapped, the date would leave it behind and each later
  // attribute would be compared with its neighbour's value.
  const NUQOmxAny* value = values.data();
  for (const NUQPLMAttribute& attribute : now.GetType().Attributes()) {
    // The date of the last write depends on the clock.
    if (*value++ != now.Value(attribute) && &attribute != now.GetType().ModifiedAttribute()) return "attributes";
  }
  if (RelationsOf(now) != relations) return "semantic relations";
  return now.CoreType() == NUQPLMCoreType::Port && PublishedBy(now) != published ? "published object" : nullptr;
}

// An entity that is gone has nothing to check here; its loss is for `FindChange` to report. One
// without a father skips the child list and the names, but its relations are still checked.
const char* StructureDump::Record::FindDisagreement() const {
  const NUQEntity& now = *entity;
  if (now.IsNull()) return nullptr;
  if (const NUQEntity* father = now.Father()) {
    if (!ListsChild(*father, now)) return "list of children";
    for (const std::string_view attribute : {NUQAttr::kExternalId, NUQAttr::kFunctionalName}) {
      if (!FindsBearer(now, attribute)) return "index of names";
    }
  }
  if (!now.FindAnnex<NUQOwnedRelations>()) return nullptr;
  for (const NUQRelationKind& kind : NUQRelationKind::All()) {
    const NUQRelationCollection* collection = NUQOwnedRelations::Find(&now, &kind);
    if (!collection) continue;
    const std::vector<PLMLinkFacade> links = collection->All();
    // Compares the size that the collection reports with what it really lists: 3 links against a
    // size of 4 is a disagreement, even if each of the 3 can be found.
    if (static_cast<int>(links.size()) != collection->Size()) return "count of semantic relations";
    for (const PLMLinkFacade& link : links) {
      if (!IsIndexed(*collection, *link.GetRelation())) return "index of semantic relations";
    }
  }
  return nullptr;
}

std::string StructureDump::Record::Line() const {
  std::ostringstream line;
  line << entity->PhysicalId() << ' ' << entity->GetType().Name() << " in " << IdOf(father) << " at " << IdOf(target);
  const NUQOmxAny* value = values.data();
  for (const NUQPLMAttribute& attribute : entity->GetType().Attributes()) {
    // Taken before the filter, so that skipped attributes move the cursor on as well.
    const NUQOmxAny& stored = *value++;
    if (&attribute != entity->GetType().ModifiedAttribute() && !stored.IsNone()) {
      line << ' ' << attribute.name << '=' << testing::PrintToString(stored);
    }
  }
  for (const Relation& relation : relations) {
    line << "; relation to";
    for (const NUQPLMID_Simple& id : relation.path) line << ' ' << id.GetPhysicalId();
    // These values have no name beside them, so absent ones are printed too; otherwise the rest
    // would seem to belong to other attributes.
    for (const NUQOmxAny& stored : relation.values) line << ' ' << testing::PrintToString(stored);
  }
  if (published.target) {
    line << "; publishes";
    for (const auto& component : published.components) line << ' ' << IdOf(component.Get());
    line << ' ' << IdOf(published.repInstance.Get()) << ' ' << IdOf(published.target.Get());
  }
  return line.str();
}
