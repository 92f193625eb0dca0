#include "PLMRepReferenceAppliDataAccessAdapter.h"

#include "NUQMetaClass.h"
#include "NUQOmbRepContent.h"
#include "NUQPLMCoreType.h"

namespace {

using qzl::internal::fct_FindMetaObject;

/// The bindings of an entity or of a class count on an object of that class, which a bare component is not.
bool SuitsABareComponent(std::string_view lateType) {
  for (const NUQMetaClass* type = fct_FindMetaObject(lateType); type; type = type->GetBase()) {
    if (type->GetKind() != ClassKind::None || type->IsInterface() || type->IsA() == kEntityLateType) return false;
  }
  return true;
}

/// A late type keeps the base that it has.
HRESULT Derive(std::string_view lateType, std::string_view baseType) {
  NUQMetaClass* derived = fct_FindMetaObject(lateType);
  if (derived->IsAKindOf(baseType)) return S_OK;
  NUQMetaClass* base = fct_FindMetaObject(baseType);
  if (derived->GetBase() || base->IsAKindOf(lateType) || !SuitsABareComponent(baseType)) return E_INVALIDARG;
  derived->SetBase(base);
  return S_OK;
}

}  // namespace

HRESULT PLMRepReferenceAppliDataAccessAdapter::CreateApplicativeContainer(NUQBaseUnknown*& container,
                                                                          std::string_view lateType, const IID& iid,
                                                                          std::string_view baseType,
                                                                          std::string_view name) {
  NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
  if (!content) return E_FAIL;
  if (lateType.empty() || !SuitsABareComponent(lateType)) return E_INVALIDARG;
  if (!baseType.empty()) NUQ_RETURN_IF_FAILED(Derive(lateType, baseType));
  return content->CreateContainer(lateType, name, iid, container);
}

HRESULT PLMRepReferenceAppliDataAccessAdapter::RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                                                            NUQBaseUnknown*& container) const {
  const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
  return content ? content->RetrieveContainer(name, iid, container) : E_FAIL;
}
