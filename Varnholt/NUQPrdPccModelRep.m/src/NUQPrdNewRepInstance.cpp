#include "NUQPrdNewRepInstance.h"

#include "NUQIPLMClientCoreRepReference.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPrdActivation.h"
#include "NUQPsiPCCServices.h"

HRESULT NUQPrdNewRepInstance::Name(const PLMIRepInstance_var& instance, std::string_view name,
                                   const NUQIPrdObject_var& product,
                                   const NUQIPsiRepresentationReference_var& reference) {
  const NUQIPsiModelAttributes_var attributes = instance;
  if (!attributes) return S_OK;
  if (!name.empty()) return attributes->SetStringSva(NUQAttr::kExternalId, name);

  NUQUnicodeString current;
  // An unset name reads as empty, and the instance is named.
  std::ignore = attributes->GetStringSva(NUQAttr::kExternalId, current);
  return current.IsEmpty() ? NUQPLMRepInstanceCreationServices::SetRepInstanceName(product, reference, instance) : S_OK;
}

HRESULT NUQPrdNewRepInstance::ApplyTechnologicalRule(const NUQIPsiRepresentationReference_var& reference) {
  if (!NUQPLMRepInstanceCreationServices::IsTechnologicalRepresentation(reference)) return S_OK;
  if (NUQPrdActivation::IsMultiTechnoRepAllowed()) return S_OK;
  const NUQIPLMClientCoreRepReference_var core = NUQPsiPCCServices::GetBaseEntity(reference.Get());
  return core ? core->SetOnceInstantiable() : E_FAIL;
}
