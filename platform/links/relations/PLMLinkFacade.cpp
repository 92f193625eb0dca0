/*
 * Answers searches for relations and gives access to a single one. Searches by owner go through
 * the collection that the owner has for a role, and searches by pointed object through the index
 * of relations that end at it. Both give facades, which share the relation's record with its
 * collection. The other methods test IsNull before they touch that record.
 */
#include "PLMLinkFacade.h"

#include "NUQEntityStore.h"
#include "NUQOmbLinkStatusServices.h"
#include "NUQOwnedRelations.h"
#include "NUQPointingRelations.h"

std::vector<PLMLinkFacade> PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(const NUQBaseUnknown* owner,
                                                                             std::string_view role,
                                                                             NUQObjectSpan path) {
  const NUQRelationCollection* collection = NUQOwnedRelations::Find(owner, NUQRelationKind::OfRole(role));
  return collection ? collection->PointingAt(path) : std::vector<PLMLinkFacade>();
}

std::vector<PLMLinkFacade> PLMLinkFacade::GetLinksForSourceRoleAndTargetSuffix(const NUQBaseUnknown* owner,
                                                                               std::string_view role,
                                                                               const NUQPathSuffixes& suffixes,
                                                                               std::size_t first) {
  const NUQRelationCollection* collection = NUQOwnedRelations::Find(owner, NUQRelationKind::OfRole(role));
  return collection ? collection->PointingAt(suffixes, first) : std::vector<PLMLinkFacade>();
}

std::vector<PLMLinkFacade> PLMLinkFacade::GetLinksForSourceAndRole(const NUQBaseUnknown* owner, std::string_view role) {
  // Most objects never owned a relation, and are answered without a look-up of the role: every deletion of an instance
  // asks for its legacy overrides.
  const NUQEntity* entity = NUQEntity::Loaded(owner);
  // This relies on the mark being raised on every entity that owns a relation; without it,
  // existing relations would not be found.
  if (!entity || !entity->IsRaised(NUQEntity::Mark::SemanticRelations)) return {};
  const NUQRelationCollection* collection = NUQOwnedRelations::Find(owner, NUQRelationKind::OfRole(role));
  return collection ? collection->All() : std::vector<PLMLinkFacade>();
}

std::vector<PLMLinkFacade> PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(
    const NUQBaseUnknown* object, std::string_view role, std::size_t limit) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  const NUQRelationKind* kind = NUQRelationKind::OfRole(role);
  const auto* relations = entity && kind ? NUQPointingRelations::EndingAt(*entity, *kind) : nullptr;
  if (!relations) return {};

  // The result is a list of its own, so a caller can break the links while going through it
  // without disturbing the index.
  std::vector<PLMLinkFacade> links;
  for (const NUQSemanticRelation* relation : *relations) {
    // Tested before adding, so a limit of 0 gives nothing, and a limit of 1 is enough to ask
    // whether there is such a relation.
    if (links.size() == limit) break;
    links.push_back(relation->collection->FacadeOf(*relation));
  }
  return links;
}

// A facade keeps the record in memory after the relation has gone, so the pointer alone proves
// nothing. The null collection tells that the relation is no longer there.
bool PLMLinkFacade::IsNull() const { return !relation_ || !relation_->collection; }

NUQBaseUnknown_var PLMLinkFacade::GetPointingObject() const {
  return IsNull() ? nullptr : &relation_->collection->Owner();
}

HRESULT PLMLinkFacade::GetTargetComponents(NUQOmxList<NUQBaseUnknown>& components) const {
  components.RemoveAll();
  if (IsNull()) return E_FAIL;

  HRESULT result = S_OK;
  components.ReserveMore(static_cast<int>(relation_->path.size()));
  for (const NUQPLMID_Simple& id : relation_->path) {
    const NUQEntity* element = NUQEntityStore::FindIdentified(id.GetPhysicalId());
    // A deleted element outweighs an unloaded one, so the loop goes on after a failure. An
    // unloaded element followed by a deleted one first gives kTargetNotLoaded and then E_FAIL,
    // which reads as broken.
    if (!element) result = E_FAIL;
    if (element && element->IsNull() && result == S_OK) result = NUQOmbLinkStatusServices::kTargetNotLoaded;
    components.Append(element);
  }
  // Null and unloaded elements were appended too, and must not reach the caller.
  if (FAILED(result)) components.RemoveAll();
  return result;
}

// Reads the stored identifier without looking for the entity, so it also answers for a deleted
// target. It needs a path with at least one element.
NUQPLMID PLMLinkFacade::GetTargetId() const { return IsNull() ? NUQPLMID() : NUQPLMID(relation_->path.back()); }

NUQComplexId PLMLinkFacade::GetTargetComplexId() const { return IsNull() ? NUQComplexId() : relation_->path; }

// Const because the facade itself keeps its pointer. All copies of it turn null together, and a
// second call gives E_FAIL.
HRESULT PLMLinkFacade::Break() const {
  if (IsNull()) return E_FAIL;
  relation_->collection->Remove(*relation_);
  return S_OK;
}
