#include "NUQEntity.h"
#include "NUQIPC2Component.h"
#include "NUQOwnedRelations.h"
#include "NUQRegistration.h"

class NUQEPC2ComponentOnEntity final : public NUQIPC2Component {
  NUQ_DECLARE_CLASS;

 public:
  void SetModelerKey(NUQModelerKey) override {}

  NUQPLMID_Simple GetPLMID() const override { return NUQEntity::Of(this).PLMID(); }

  NUQBaseUnknown_var FindExtension(const NUQPLMTypeH& type) const override {
    return NUQEntity::Of(this).FindExtension(type.GetName());
  }

  int CountSRs(std::string_view pathName) const override {
    if (IsNull()) return -1;
    const NUQRelationCollection* collection = NUQOwnedRelations::Find(this, NUQRelationKind::OfPathName(pathName));
    return collection ? collection->Size() : 0;
  }

  PLMLinkFacade GetSR(std::string_view pathName, int position) const override {
    NUQRelationCollection* collection = NUQOwnedRelations::Find(this, NUQRelationKind::OfPathName(pathName));
    return collection ? collection->At(position) : PLMLinkFacade();
  }

  HRESULT HasAggregatedComponents(NUQOmxList<NUQIPC2Component>& instances) const override {
    if (IsNull()) return E_FAIL;
    for (const NUQPLMCoreType type : {NUQPLMCoreType::Instance, NUQPLMCoreType::RepInstance}) {
      for (const NUQEntity* child : NUQEntity::Of(this).Children(type)) instances.Append(NUQIPC2Component_var(child));
    }
    return S_OK;
  }

  NUQOmxSR<NUQIPC2Component> GetTo() const override { return NUQIPC2Component_var(NUQEntity::Of(this).Target()); }

  HRESULT ListAggregated(const NUQPLMTypeH& typeHandle,
                         NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities) const override {
    const NUQPLMType* type = typeHandle.GetIAdpType();
    if (!type || IsNull()) return E_FAIL;
    for (NUQEntity* child : NUQEntity::Of(this).Children(type->CoreType())) {
      if (child->GetType().IsKindOf(*type)) entities.Append(child);
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPC2ComponentOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIPC2Component, NUQEPC2ComponentOnEntity);
