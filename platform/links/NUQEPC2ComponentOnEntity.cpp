#include "NUQEntity.h"
#include "NUQIPC2Component.h"
#include "NUQRegistration.h"

class NUQEPC2ComponentOnEntity final : public NUQIPC2Component {
  NUQ_DECLARE_CLASS;

 public:
  void SetModelerKey(NUQModelerKey) override {}

  NUQPLMID_Simple GetPLMID() const override { return NUQEntity::Of(this).PLMID(); }

  NUQBaseUnknown_var FindExtension(const NUQPLMTypeH& type) const override {
    return NUQEntity::Of(this).FindExtension(type.GetName());
  }

  HRESULT ListAggregated(const NUQPLMTypeH& typeHandle,
                         NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities) const override {
    const NUQPLMType* type = typeHandle.GetAdpType();
    if (!type || IsNull()) return E_FAIL;
    for (NUQEntity* child : NUQEntity::Of(this).Children(type->CoreType())) {
      if (child->GetType().IsKindOf(*type)) entities.Append(child);
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPC2ComponentOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIPC2Component, NUQEPC2ComponentOnEntity);
