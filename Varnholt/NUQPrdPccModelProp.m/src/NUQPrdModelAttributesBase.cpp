#include "NUQPrdModelAttributesBase.h"

#include "NUQPLMAttributeNames.h"
#include "NUQPsiPCCServices.h"

HRESULT NUQPrdModelAttributesBase::SetStringSva(std::string_view name, const NUQUnicodeString& value) {
  if (name == NUQAttr::kDiscipline) return SetDiscipline(value);
  return NUQEPsiModelAttributesPsiAdaptor2::SetStringSva(name, value);
}

HRESULT NUQPrdModelAttributesBase::SetDiscipline(const NUQUnicodeString& discipline) {
  const NUQIPLMClientCoreEntity_var entity = NUQPsiPCCServices::GetBaseEntity(this);
  return entity ? Announced(entity->SetDiscipline(discipline)) : E_FAIL;
}

HRESULT NUQPrdReferenceModelAttributesBase::SetStringSva(std::string_view name, const NUQUnicodeString& value) {
  if (name == NUQAttr::kCustoDiscipline) return SetCustoDiscipline(value);
  if (name == NUQAttr::kUsage) return SetUsage(value);
  return NUQPrdModelAttributesBase::SetStringSva(name, value);
}

HRESULT NUQPrdReferenceModelAttributesBase::SetCustoDiscipline(const NUQUnicodeString& discipline) {
  const NUQIPLMClientCoreEntity_var entity = NUQPsiPCCServices::GetBaseEntity(this);
  return entity ? Announced(entity->SetCustoDiscipline(discipline)) : E_FAIL;
}
