#include "NUQIPC2Component.h"
#include "NUQIPC2Extensions.h"
#include "NUQIPLMClientCoreRepInstance.h"
#include "NUQIPLMComponent.h"
#include "NUQIPrdXCADReference.h"
#include "NUQLateTypeNames.h"
#include "NUQPC2GetExtensionAttributeValue.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMID.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdNavigationServices.h"
#include "NUQRegistration.h"
#include "NUQWalk.h"
#include "XCADMappingParser.h"

namespace {

using Entities = NUQListPtrNUQIPLMClientCoreSpecializedEntity;
using Object = NUQOmxSR<NUQBaseUnknown>;

bool Is3DPart(const NUQBaseUnknown* reference) {
  NUQUnicodeString usage;
  return SUCCEEDED(NUQPLMClientCoreAttrMgr(reference, kPrdModelerKey).GetString(NUQAttr::kUsage, usage)) &&
         usage == NUQAttrValue::kUsage3DPart;
}

bool IsMandatoryShape(const NUQEntitySR& representation) {
  bool isMandatory = false;
  return representation->GetType().IsKindOf(NUQTypeName::k3DShape) &&
         SUCCEEDED(NUQPLMClientCoreAttrMgr(representation.Get(), kPrdModelerKey)
                       .GetBoolean(NUQAttr::kIsMandatory, isMandatory)) &&
         isMandatory;
}

bool IsAssemblyRep(const NUQEntitySR& representation) {
  return representation->GetType().IsKindOf(NUQTypeName::kXCADAssemblyRepReference);
}

HRESULT GetComponentLogicalId(const NUQIPLMComponent_var& component, NUQUnicodeString& logicalId) {
  const NUQPLMID id = NUQPLMID::GetPLMIDFromAdpIdentificator(component->GetAdpID());
  if (id.AsSimple().IsNull()) return E_FAIL;
  logicalId = id.AsSimple().GetLogicalIdAsString();
  return S_OK;
}

/// Whether the entity is the one that the mapping designates.
bool MatchXCADObject(const Object& entity, const XCADMappingObject& mapping) {
  NUQUnicodeString logicalId;
  return SUCCEEDED(GetComponentLogicalId(entity, logicalId)) && logicalId == mapping.GetQurimID();
}

bool ListInstancesOfBothSorts(const Object& reference, Entities& instances) {
  return NUQPrdNavigationServices::ListChildrenOfType(reference, instances,
                                                      {NUQPLMCoreType::Instance, NUQPLMCoreType::RepInstance});
}

Object FindInstanceUnder(const Object& assembly, const XCADMappingInstance& mapping) {
  Entities instances;
  if (!ListInstancesOfBothSorts(assembly, instances)) return nullptr;
  for (const NUQEntitySR& instance : instances) {
    if (MatchXCADObject(instance, mapping)) return instance;
  }
  return nullptr;
}

bool IsXCADPart(const NUQIPrdXCADReference_var& reference) {
  return reference && reference->IsXCADReferenceWithoutAssemblyRep();
}

Object FindReferenceFrom(const Object& assembly, const XCADMappingReference& mapping) {
  if (MatchXCADObject(assembly, mapping)) return assembly;

  Object found;
  NUQWalk<Object>().Run(assembly, [&](const Object& reference, std::vector<Object>& next) {
    if (IsXCADPart(reference)) return NUQWalkStep::Skip;
    Entities instances;
    if (!ListInstancesOfBothSorts(reference, instances)) return NUQWalkStep::Stop;

    for (const NUQEntitySR& instance : instances) {
      bool isProduct = false;
      Object target = NUQPrdNavigationServices::GetRefOrRepRef(instance, isProduct);
      if (!target) continue;
      if (MatchXCADObject(target, mapping)) {
        found = std::move(target);
        return NUQWalkStep::Stop;
      }
      if (isProduct) next.push_back(std::move(target));
    }
    return NUQWalkStep::Descend;
  });
  return found;
}

}  // namespace

class NUQEPrdXCADReference final : public NUQIPrdXCADReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetMappingTable(XCADMappingTable& table) const override {
    NUQBaseUnknown_var representation;
    if (!IsXCADReference() || FAILED(GetXCADAssemblyRepReference(representation))) return E_FAIL;

    const NUQOmxAny value = NUQPC2GetExtensionAttributeValue(
        representation.Get(), NUQPLMTypeH(NUQTypeName::kXCADRepExtension), NUQAttr::kMappingTable);
    const auto* text = value.As<NUQUnicodeString>();
    return text ? XCADMappingParser::TranslateToMappingTable(*text, this, table) : E_FAIL;
  }

  HRESULT GetXCADAssemblyRepReference(NUQBaseUnknown_var& representation) const override {
    Entities instances;
    if (!NUQPrdNavigationServices::ListChildrenOfType(this, instances, {NUQPLMCoreType::RepInstance})) return E_FAIL;

    const bool is3DPart = Is3DPart(this);
    for (const NUQIPLMClientCoreRepInstance_var instance : instances) {
      const NUQEntitySR candidate = instance ? instance->GetRepReference() : nullptr;
      if (candidate && (is3DPart ? IsMandatoryShape(candidate) : IsAssemblyRep(candidate))) {
        representation = candidate;
        return S_OK;
      }
    }
    return !is3DPart && IsXCADReference() ? FindAggregatedAssemblyRep(representation) : E_FAIL;
  }

  HRESULT GetObjectFromXCADId(const NUQUnicodeString& id, NUQIPrdObject_var& object,
                              XCADMappingObject& mapping) const override {
    if (object) return E_INVALIDARG;
    XCADMappingTable table;
    NUQ_RETURN_IF_FAILED(GetMappingTable(table));

    XCADMappingInstance instance;
    XCADMappingReference reference;
    const bool isInstanceId = SUCCEEDED(table.GetInstanceFromXCADId(id, instance));
    if (isInstanceId == SUCCEEDED(table.GetReferenceFromXCADId(id, reference))) return E_FAIL;

    object = isInstanceId ? FindInstanceUnder(this, instance) : FindReferenceFrom(this, reference);
    if (!object) return E_FAIL;
    mapping = isInstanceId ? XCADMappingObject(instance) : XCADMappingObject(reference);
    return S_OK;
  }

  bool IsXCADReferenceWithoutAssemblyRep() const override {
    NUQBaseUnknown_var representation;
    return IsXCADReference() && FAILED(GetXCADAssemblyRepReference(representation));
  }

  bool IsXCADReference() const override {
    const NUQIPC2Extensions_var extensions = this;
    return extensions && extensions->FindExtension(NUQPLMTypeH(NUQTypeName::kXCADExtension), kPrdModelerKey);
  }

 private:
  /// An assembly representation can belong to its reference without being instantiated under it.
  HRESULT FindAggregatedAssemblyRep(NUQBaseUnknown_var& representation) const {
    const NUQIPC2Component_var component = this;
    Entities aggregated;
    // A listing that fails leaves the list empty, which the next line tests.
    if (component)
      std::ignore = component->ListAggregated(NUQPLMTypeH(NUQTypeName::kXCADAssemblyRepReference), aggregated);
    if (aggregated.IsEmpty()) return E_FAIL;
    representation = aggregated.First();
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdXCADReference, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdXCADReference, NUQEPrdXCADReference);
