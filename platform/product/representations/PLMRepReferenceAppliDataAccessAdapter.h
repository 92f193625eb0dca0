#pragma once

#include "NUQMetaClass.h"
#include "NUQOmbRepContent.h"
#include "PLMIRepReferenceApplicativeDataAccess.h"

class PLMRepReferenceAppliDataAccessAdapter : public PLMIRepReferenceApplicativeDataAccess {
 public:
  HRESULT CreateApplicativeContainer(NUQBaseUnknown*& container, std::string_view lateType, const IID& iid,
                                     std::string_view baseType, std::string_view name) override {
    NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    if (!content) return E_FAIL;
    if (!baseType.empty()) NUQ_RETURN_IF_FAILED(Derive(lateType, baseType));
    return content->CreateContainer(lateType, name, iid, container);
  }

  HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                       NUQBaseUnknown*& container) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    return content ? content->RetrieveContainer(name, iid, container) : E_FAIL;
  }

 private:
  /// A late type keeps the base that it has.
  static HRESULT Derive(std::string_view lateType, std::string_view baseType) {
    NUQMetaClass* derived = qzl::internal::fct_FindMetaObject(lateType);
    if (derived->IsAKindOf(baseType)) return S_OK;
    NUQMetaClass* base = qzl::internal::fct_FindMetaObject(baseType);
    if (derived->GetBase() || base->IsAKindOf(lateType)) return E_INVALIDARG;
    derived->SetBase(base);
    return S_OK;
  }
};
