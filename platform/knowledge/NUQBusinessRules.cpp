/*
 * Runs the rules set in the session's annex and gives a default answer where there is none.
 * Setting goes through Current, which requires a session; the other functions look the annex up
 * with FindAnnex and treat a missing one like an unset rule.
 */
#include "NUQBusinessRules.h"

#include "NUQSession.h"

NUQBusinessRules& NUQBusinessRules::Current() { return NUQSession::Require().Annex<NUQBusinessRules>(); }

HRESULT PLMModelerBusinessLogicServices::RunAggregationCheck(NUQBaseUnknown* parent,
                                                             std::span<const NUQBaseUnknown_var> children) {
  const auto* rules = NUQSession::FindAnnex<NUQBusinessRules>();
  // A missing rule is a pass here, as in RunDeleteCheck.
  if (!rules || !rules->checkAggregation) return S_OK;
  return rules->checkAggregation(parent, NUQListValNUQBaseUnknown_var(children.begin(), children.end()));
}

HRESULT PLMModelerBusinessLogicServices::RunDeleteCheck(const NUQListValNUQBaseUnknown_var& objects) {
  const auto* rules = NUQSession::FindAnnex<NUQBusinessRules>();
  return rules && rules->checkDelete ? rules->checkDelete(objects) : S_OK;
}

HRESULT PLMModelerBusinessLogicServices::RunInstanceInitializationBL(
    const NUQBusinessRules::InstanceInitialization& request) {
  const auto* rules = NUQSession::FindAnnex<NUQBusinessRules>();
  // S_FALSE is a success code, so a caller that needs to know whether a rule ran must compare the
  // result and not just test for failure.
  return rules && rules->initializeInstance ? rules->initializeInstance(request) : S_FALSE;
}

bool PLMModelerBusinessLogicServices::HasAttributeInitialization() {
  const auto* rules = NUQSession::FindAnnex<NUQBusinessRules>();
  return rules && rules->initializeAttributes;
}
