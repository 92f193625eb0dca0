/*
 * Keeps the graphic properties of a path of two or more elements on one semantic relation. That
 * relation is looked up on each call and not held, so reading and removing treat its absence as a
 * success with nothing to do, while writing creates it when needed. The static factory method
 * checks the path and obtains the legacy manager before it builds the object.
 */
#include "NUQPrdBasePGPOcc.h"

#include <tuple>

#include "NUQIPCCSRAttributes.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPrdMakeOldPGPManager.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdPGPPersistency.h"
#include "NUQPrdSRPathServices.h"
#include "NUQScopeGuard.h"

std::unique_ptr<NUQPrdInternalPGPTarget> NUQPrdBasePGPOcc::_TryMakePGPPseudoOcc(NUQOmxList<NUQBaseUnknown> path) {
  if (path.Size() < 2) {
    NUQFatalErrorSimple("iPseudoOccPOFI.size() > 1");
    return nullptr;
  }
  if (std::any_of(path.begin(), path.end(), [](const auto& element) { return !element || element->IsNull(); })) {
    return nullptr;
  }

  // The manager gets its own list of the elements, built while the path is still intact; the path
  // is moved into the new object only afterwards.
  NUQIPrdOldPGPManager_var legacy = NUQPrdMakeOldPGPManager(&NUQIPrdOldPGPManagerFactory::CreateForPath,
                                                            NUQListValNUQBaseUnknown_var(path.begin(), path.end()));
  if (!legacy) return nullptr;
  return std::unique_ptr<NUQPrdInternalPGPTarget>(new NUQPrdBasePGPOcc(std::move(path), std::move(legacy)));
}

HRESULT NUQPrdBasePGPOcc::ReadPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                  PGPPropertySet& retrieved) const {
  std::unique_ptr<PLMLinkFacade> relation;
  NUQ_RETURN_IF_FAILED(FindRelation(relation));
  // Without a relation the answer is S_OK and nothing is added to the retrieved set, which is how
  // the caller learns that no value was found.
  return relation ? NUQPrdPGP::ReadPGPFromSR(properties, *relation, values, retrieved) : S_OK;
}

HRESULT NUQPrdBasePGPOcc::PersistPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) {
  const PLMLinkFacade relation = NUQPrdSRServices::GetOrCreateSR(
      Owner(), PointedPath(), NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH);
  if (!relation) return E_FAIL;

  // A write that stores nothing must not leave a bare relation, which would be listed as an override.
  // The write's own code is the answer; the tidying up has none to give.
  const NUQScopeGuard breakIfBare([&]() noexcept {
    // A relation that already held properties passes this test and stays, even when the new write
    // failed.
    if (NUQIPCCSRAttributes::HoldsNothing(relation)) std::ignore = relation.Break();
  });
  // The result is computed before the guard runs, and the guard runs before the relation it refers
  // to is destroyed, because it was declared later.
  return NUQPrdPGP::PersistPGPOnSR_unchecked(properties, values, relation);
}

HRESULT NUQPrdBasePGPOcc::RemovePGP(PGPPropertySet properties) {
  std::unique_ptr<PLMLinkFacade> relation;
  NUQ_RETURN_IF_FAILED(FindRelation(relation));
  return relation ? NUQPrdPGP::RemovePGPFromSR(properties, *relation) : S_OK;
}

void NUQPrdBasePGPOcc::Touch() {
  // The announcement is a notice; the change is made.
  std::ignore = NUQPLMCommonPrivateEventServices(kProductEventChannel)
                    .LogPLMEvent(path_.Last().Get(), NUQPLMModelerEventActionType::ModifyGraphicProperties);
}

HRESULT NUQPrdBasePGPOcc::FindRelation(std::unique_ptr<PLMLinkFacade>& relation) const {
  // For a path A, B, C the relation is looked for on A, pointing at B and C.
  return NUQPrdSRServices::FindSR(Owner(), PointedPath(), NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE, relation);
}
