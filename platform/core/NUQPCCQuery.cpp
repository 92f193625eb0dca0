#include "NUQPCCQuery.h"

#include "NUQEntity.h"
#include "NUQNameIndex.h"
#include "NUQPLMAttributeNames.h"

namespace {

void AppendMatches(const NUQEntity& father, NUQPLMCoreType type, std::string_view attribute, const NUQOmxAny& value,
                   NUQListPtrNUQIPLMClientCoreSpecializedEntity& matches) {
  const NUQEntity::Range children = father.Children(type);
  if (children.IsEmpty()) return;

  const NUQUnicodeString* name = value.As<NUQUnicodeString>();
  if (name && !name->IsEmpty() && NUQNameIndex::Covers(attribute)) {
    if (const NUQNameIndex* index = father.FindNameIndex(type, attribute)) index->AppendBearers(*name, matches);
    return;
  }
  for (NUQEntity* child : children) {
    const NUQOmxAny* stored = child->FindValue(attribute);
    if (stored && (*stored == value || (stored->IsNone() && name && name->IsEmpty()))) matches.Append(child);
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
    if (type.value_or(candidate) == candidate) AppendMatches(*father, candidate, attribute, value, matches);
  }
  std::sort(matches.begin(), matches.end(), [](const NUQEntitySR& left, const NUQEntitySR& right) {
    return NUQEntity::Of(left.Get()).PhysicalId() < NUQEntity::Of(right.Get()).PhysicalId();
  });
  return matches;
}

int NUQPCCLowestFreeNameNumber(const NUQBaseUnknown* object, NUQPLMCoreType type, std::string_view base) {
  const NUQEntity* father = NUQEntity::Loaded(object);
  const NUQNameIndex* index = father ? father->FindNameIndex(type, NUQAttr::kExternalId) : nullptr;
  return index ? index->LowestFreeNumber(base) : 1;
}
