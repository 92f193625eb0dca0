/*
 * Checks the whole request before it changes the first relation, since nothing here could take
 * back a reroute already made.
 */
#include "PLMFLPRerouteServices.h"

#include "NUQOwnedRelations.h"

HRESULT PLMFLPRerouteServices::ExecuteExplicitReroute(const NUQOmbRerouteRequest& request) {
  for (const auto& [link, target] : request.reroutes_) {
    if (link.IsNull() || target.empty()) return E_INVALIDARG;
  }
  for (const auto& [link, target] : request.reroutes_) {
    NUQSemanticRelation& relation = *link.GetRelation();
    relation.collection->Reroute(relation, target);
  }
  return S_OK;
}
