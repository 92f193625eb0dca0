/*
 * Finds the children of an entity by the value of one attribute, and finds numbers that are free
 * for new names. For names that an index covers, the father's index gives the bearers directly,
 * and other searches walk the children of each core type. The entry functions first resolve the
 * object to a loaded entity; without one, the query answers an empty list and the number is 1.
 */
#include "NUQPCCQuery.h"

#include "NUQEntity.h"
#include "NUQNameIndex.h"
#include "NUQPLMAttributeNames.h"

namespace {

void AppendMatches(const NUQEntity& father, NUQPLMCoreType type, std::string_view attribute, const NUQOmxAny& value,
                   NUQListPtrNUQIPLMClientCoreSpecializedEntity& found) {
  const NUQEntity::Range children = father.Children(type);
  if (children.IsEmpty()) return;

  const NUQUnicodeString* name = value.As<NUQUnicodeString>();
  const bool isIndexed = name && NUQNameIndex::Covers(attribute);
  const NUQNameIndex* index = isIndexed ? father.FindNameIndex(type, attribute) : nullptr;
  // A covered attribute without an index means that no child is listed under a name, so the answer
  // is empty without a walk.
  if (isIndexed && !name->IsEmpty()) {
    if (index) index->AppendBearers(*name, found);
    return;
  }
  // The index leaves out the children without a name, but tells how many there can be, so the search for them ends
  // when they have all been met: at once among children that all have one.
  const auto count = static_cast<std::size_t>(children.Size());
  // With 5 children of which 3 bear a name, an empty name is sought only until 2 have been found.
  // Without the index, `left` is simply the number of children.
  std::size_t left = isIndexed ? count - (index ? index->BearerCount() : 0) : count;
  for (auto child = children.begin(); left > 0 && child != children.end(); ++child) {
    const std::optional<NUQOmxAny> stored = (*child)->FindValue(attribute);
    // An unset value also matches an empty text. A child for which `FindValue` answers nothing
    // does not match, whatever is sought.
    const bool matches = stored && (*stored == value || (stored->IsNone() && name && name->IsEmpty()));
    if (matches) found.Append(*child);
    if (matches || !isIndexed) --left;
  }
}

}  // namespace

NUQListPtrNUQIPLMClientCoreSpecializedEntity NUQPCCQueryChildrenByAttributeValue(const NUQBaseUnknown* object,
                                                                                 std::optional<NUQPLMCoreType> type,
                                                                                 NUQOmxKeyString attribute,
                                                                                 const NUQPLMAttributeValue& value) {
  NUQListPtrNUQIPLMClientCoreSpecializedEntity matches;
  const NUQEntity* father = NUQEntity::Loaded(object);
  if (!father) return matches;

  using enum NUQPLMCoreType;
  for (const NUQPLMCoreType candidate : {Instance, RepInstance, Connection, Port}) {
    // Without a type, `value_or` yields the candidate itself and all four pass. A type outside the
    // four leaves the list empty.
    if (type.value_or(candidate) == candidate) AppendMatches(*father, candidate, attribute, value, matches);
  }
  // The matches were collected one core type after the other, so they are put into one common
  // order here.
  std::sort(matches.begin(), matches.end(), [](const NUQEntitySR& left, const NUQEntitySR& right) {
    return NUQEntity::Of(left.Get()).PhysicalId() < NUQEntity::Of(right.Get()).PhysicalId();
  });
  return matches;
}

namespace {

const NUQNameIndex* NameIndexOf(const NUQBaseUnknown* object, NUQPLMCoreType type) {
  const NUQEntity* father = NUQEntity::Loaded(object);
  return father ? father->FindNameIndex(type, NUQAttr::kExternalId) : nullptr;
}

}  // namespace

int NUQPCCLowestFreeNameNumber(const NUQBaseUnknown* object, NUQPLMCoreType type, std::string_view base) {
  const NUQNameIndex* index = NameIndexOf(object, type);
  return index ? index->LowestFreeNumber(base) : 1;
}
