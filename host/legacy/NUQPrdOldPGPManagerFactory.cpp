#include "NUQEntityStore.h"
#include "NUQIPCCSRAttributes.h"
#include "NUQIPrdOldPGPManagerFactory.h"
#include "NUQPLMClientCoreCnxCollectionMgr.h"
#include "NUQPrdPGPConstants.h"
#include "NUQRegistration.h"
#include "NUQSemanticRelationNames.h"

namespace {

using Holder = std::vector<const NUQEntity*>;

const NUQPLMTypeH kBlockType("LegacyGraphicProperties");

/// The empty facade when the holder has no legacy property.
PLMLinkFacade RelationOf(const Holder& holder) {
  const std::vector<PLMLinkFacade> found =
      PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(holder.front(), NUQSRRole::kLegacyOverride, holder);
  return found.empty() ? PLMLinkFacade() : found.front();
}

void CopyProperties(PGPPropertySet properties, const NUQVisPropertiesValues& from, NUQVisPropertiesValues& to) {
  for (const NUQVisPropertyType property : properties) to.SetCode(property, from.GetCode(property));
}

/// The legacy properties of a holder stand in one block of a semantic relation, which its first object owns and which
/// points at the whole of it. The relation exists while there is any, and so tells inheritance to look here.
class LegacyGraphicProperties final : public NUQIPrdOldPGPManager {
 public:
  explicit LegacyGraphicProperties(std::vector<std::uint64_t> physicalIds) : physicalIds_(std::move(physicalIds)) {}

  HRESULT GetPGP(PGPPropertySet properties, NUQVisPropertiesValues& values, PGPPropertySet& retrieved) const override {
    NUQVisPropertiesValues stored;
    NUQ_RETURN_IF_FAILED(Load(stored));
    const PGPPropertySet found = properties & stored.GetDefinedProperties();
    CopyProperties(found, stored, values);
    retrieved.Add(found);
    return S_OK;
  }

  HRESULT SetPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) override {
    if (!values.GetDefinedProperties().Contains(properties)) return E_INVALIDARG;
    NUQVisPropertiesValues stored;
    NUQ_RETURN_IF_FAILED(Load(stored));
    CopyProperties(properties, values, stored);
    return Save(stored.GetDefinedProperties(), stored);
  }

  HRESULT RemovePGP(PGPPropertySet properties, bool& hasRemovedAny) override {
    NUQVisPropertiesValues stored;
    NUQ_RETURN_IF_FAILED(Load(stored));
    hasRemovedAny = !(properties & stored.GetDefinedProperties()).IsEmpty();
    return hasRemovedAny ? Save(stored.GetDefinedProperties() - properties, stored) : S_OK;
  }

  HRESULT HasLegacyPGP(bool& hasAny) const override {
    Holder holder;
    NUQ_RETURN_IF_FAILED(Resolve(holder));
    hasAny = !RelationOf(holder).IsNull();
    return S_OK;
  }

  HRESULT ClearLegacyPGP() override { return Save({}, {}); }

 private:
  /// E_FAIL once one of its objects is deleted or unloaded.
  HRESULT Resolve(Holder& holder) const {
    holder.reserve(physicalIds_.size());
    for (const std::uint64_t id : physicalIds_) {
      const NUQEntity* entity = NUQEntityStore::FindIdentified(id);
      if (!entity || entity->IsNull()) return E_FAIL;
      holder.push_back(entity);
    }
    return S_OK;
  }

  HRESULT Load(NUQVisPropertiesValues& values) const {
    Holder holder;
    NUQ_RETURN_IF_FAILED(Resolve(holder));
    const PLMLinkFacade relation = RelationOf(holder);
    if (!relation) return S_OK;

    NUQIPCCSRAttributes_var attributes;
    NUQOmxKeyValueBlock block;
    NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(relation, attributes));
    NUQ_RETURN_IF_FAILED(attributes->GetBlock(kBlockType, block));
    for (const NUQVisPropertyType property : PGPPropertySet::All()) {
      const NUQOmxAny* stored = block.Find(NUQPrdPGPConstants::PropertyToAttribute(property));
      if (int code = 0; stored && stored->TryGet(code)) values.SetCode(property, code);
    }
    return S_OK;
  }

  /// Replaces all that the holder has.
  HRESULT Save(PGPPropertySet properties, const NUQVisPropertiesValues& values) {
    Holder holder;
    NUQ_RETURN_IF_FAILED(Resolve(holder));
    const PLMLinkFacade existing = RelationOf(holder);
    if (properties.IsEmpty()) return existing ? existing.Break() : S_OK;
    if (!existing) {
      NUQPLMClientCoreCnxCollectionMgr relations(holder.front(), NUQSRPathName::kLegacyOverride, uDefaultKey);
      const std::optional<NUQOmbCuteUniversalLink> link = NUQOmbCuteUniversalLink::Create(holder);
      NUQ_RETURN_IF_FAILED(link ? relations.AppendTarget(*link) : E_FAIL);
    }

    NUQOmxKeyValueBlock block;
    for (const NUQVisPropertyType property : properties) {
      NUQ_RETURN_IF_FAILED(block.SetValue(NUQPrdPGPConstants::PropertyToAttribute(property), values.GetCode(property)));
    }
    NUQIPCCSRAttributes_var attributes;
    NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(RelationOf(holder), attributes));
    return attributes->SetBlock(kBlockType, std::move(block));
  }

  std::vector<std::uint64_t> physicalIds_;
};

HRESULT CreateManager(NUQIPrdOldPGPManager*& manager, NUQObjectSpan holder) {
  manager = nullptr;
  if (holder.empty()) return E_INVALIDARG;

  std::vector<std::uint64_t> physicalIds(holder.size());
  for (std::size_t index = 0; index < holder.size(); ++index) {
    const NUQEntity* entity = NUQEntity::Loaded(holder[index]);
    if (!entity) return E_INVALIDARG;
    physicalIds[index] = entity->PhysicalId();
  }
  manager = NUQMake<LegacyGraphicProperties>(std::move(physicalIds)).Detach();
  return S_OK;
}

}  // namespace

/// The legacy store of graphic properties. E_INVALIDARG for a holder that is not made of loaded entities.
class NUQPrdOldPGPManagerFactory final : public NUQIPrdOldPGPManagerFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateForRepInstance(NUQIPrdOldPGPManager*& manager, NUQIPrdRepInstance* holder) override {
    return CreateManager(manager, std::array{holder});
  }
  HRESULT CreateForReference(NUQIPrdOldPGPManager*& manager, NUQIPLMNavReference* holder) override {
    return CreateManager(manager, std::array{holder});
  }
  HRESULT CreateForInstance(NUQIPrdOldPGPManager*& manager, NUQIPLMNavInstance* holder) override {
    return CreateManager(manager, std::array{holder});
  }
  HRESULT CreateForPath(NUQIPrdOldPGPManager*& manager, const NUQListValNUQBaseUnknown_var& holder) override {
    return CreateManager(manager, holder);
  }
};
NUQ_DEFINE_PLAIN(NUQPrdOldPGPManagerFactory, "NUQNull");
NUQ_BIND_BOA(NUQIPrdOldPGPManagerFactory, NUQPrdOldPGPManagerFactory);
NUQ_REGISTER_CLASS_CREATION(NUQPrdOldPGPManagerFactory);
