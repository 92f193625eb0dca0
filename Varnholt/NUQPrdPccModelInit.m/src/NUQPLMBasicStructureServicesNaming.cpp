#include "NUQDiagnostics.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQICollectionAlias.h"
#include "NUQIInstance.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPLMInstanceNameManagerServices.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQPrdNameNewInstance.h"
#include "NUQPrdTestEnvironment.h"

namespace {

constexpr int kDefaultMaxLength = 100;

/// `SetStringSva` of "PLM_ExternalID" by the instance's model attributes. A product instance's own write the name on
/// its entity and announce the change; that is done here without making them, with the attribute that the type of the
/// instance resolved once.
HRESULT WriteName(NUQBaseUnknown* instance, std::string_view name) {
  if (!instance) return E_FAIL;
  if (!NUQPrdHasInstanceModelAttributes(*instance)) {
    const NUQIPsiModelAttributes_var attributes = instance;
    return attributes ? attributes->SetStringSva(NUQAttr::kExternalId, NUQUnicodeString(name)) : E_FAIL;
  }
  NUQPLMClientCoreAttrMgr attributes(instance, uDefaultKey);
  if (!attributes.GetEntity()) return E_FAIL;
  const NUQPLMAttribute* attribute = attributes.GetEntity()->GetType().NameAttribute();
  const HRESULT result = attribute ? attributes.SetString(*attribute, name) : E_INVALIDARG;
  // The announcement is a notice; the write is made.
  if (SUCCEEDED(result)) {
    std::ignore = NUQPLMCommonPrivateEventServices(kProductEventChannel)
                      .LogPLMEvent(instance, NUQPLMModelerEventActionType::ModifyAttributes);
  }
  return result;
}

/// The product reference's own manager without its extension, whose operations are those of the platform's services
/// for the reference. Its announcement of a new instance only checks the instance again, and nobody reads the answer.
struct OwnNameManager {
  HRESULT Initialize(NUQBaseUnknown* instance) const {
    return NUQPLMInstanceNameManagerServices::CheckChild(father, instance);
  }
  /// `name` views the father's index, or `storage`.
  HRESULT ComputeUniqueName(NUQBaseUnknown* reference, NUQUnicodeString& storage, std::string_view& name) const {
    return NUQPLMInstanceNameManagerServices::FindUniqueName(father, reference, storage, name);
  }
  HRESULT AddPLMInstance(NUQBaseUnknown*) const { return S_OK; }

  NUQBaseUnknown* father;
};

/// A manager of another class, which answers a name of its own.
struct ClassNameManager {
  HRESULT Initialize(NUQBaseUnknown* instance) const { return manager.Initialize(instance); }
  HRESULT ComputeUniqueName(NUQBaseUnknown* reference, NUQUnicodeString& storage, std::string_view& name) const {
    NUQ_RETURN_IF_FAILED(manager.ComputeUniqueName(reference, storage));
    name = storage;
    return S_OK;
  }
  HRESULT AddPLMInstance(NUQBaseUnknown* instance) const { return manager.AddPLMInstance(instance); }

  NUQIPLMInstanceNameManager& manager;
};

template <class Manager>
HRESULT NameThrough(const Manager& manager, NUQBaseUnknown* reference, NUQBaseUnknown* instance) {
  if (FAILED(manager.Initialize(instance))) return E_FAIL;

  NUQUnicodeString storage;
  std::string_view name;
  NUQ_RETURN_IF_FAILED(manager.ComputeUniqueName(reference, storage, name));
  NUQ_RETURN_IF_FAILED(WriteName(instance, name));
  // The name is written; the manager's list only speeds up the next search.
  std::ignore = manager.AddPLMInstance(instance);
  return S_OK;
}

HRESULT NameThroughManager(NUQBaseUnknown* parent, NUQBaseUnknown* reference, NUQBaseUnknown* instance) {
  if (NUQPrdHasOwnNameManager(*parent)) {
    // The platform's services take the steps of the manager and of the instance's own model attributes as one.
    if (NUQPrdHasInstanceModelAttributes(*instance)) {
      return NUQPLMInstanceNameManagerServices::NameNewChild(parent, reference, instance);
    }
    return NameThrough(OwnNameManager{parent}, reference, instance);
  }
  const NUQIPLMInstanceNameManager_var manager = parent;
  return manager ? NameThrough(ClassNameManager{*manager}, reference, instance) : E_FAIL;
}

bool IsRevision(const NUQUnicodeString& attribute) {
  return attribute == PLMModelAttributesDefinition::ustrMajorRevision || attribute == NUQAttr::kMinorRevision ||
         attribute == NUQAttr::kRevision;
}

/// The values of the identification attributes, revisions apart, one after the other.
HRESULT ReadIdentification(const NUQIHyxObject_var& reference, NUQUnicodeString& text) {
  NUQListValNUQAttributeInfos attributes;
  NUQ_RETURN_IF_FAILED(NUQHyxPLMNavPublicServices::ListAttributesFromObject(
      reference, NUQHyxPLMTypeAttrServices::FilteringCriteria::Identification, attributes));

  for (const NUQAttributeInfos& attribute : attributes) {
    if (IsRevision(attribute.Name())) continue;
    NUQIValue_var value;
    const HRESULT result = NUQHyxObjectAttrReadServices::GetValue(reference, attribute.Name(), value);
    if (SUCCEEDED(result) && value) text += value->AsString();
  }
  return S_OK;
}

HRESULT ComputeName(NUQIPrdNameServer& server, NUQUnicodeString prefix, int maxLength, NUQUnicodeString& name) {
  if (prefix.GetLengthInChar() > maxLength - 4) prefix = prefix.Left(maxLength - 5);
  NUQ_RETURN_IF_FAILED(server.ComputeUniqueName(prefix + ".", name));
  if (name.GetLengthInChar() <= maxLength) return S_OK;

  // The cut takes digits off, so what is left may be another instance's name.
  name = name.Left(maxLength - 1);
  return server.IsNameFree(name);
}

HRESULT NameThroughServer(const NUQICollectionAlias_var& alias, const NUQIHyxObject_var& reference,
                          const NUQIInstance_var& instance) {
  const NUQIPLMIdentifierSet_var identifier = instance;
  const NUQIAttributesDescription_var description = instance ? instance->Type() : nullptr;
  NUQUnicodeString prefix;
  if (!identifier || !reference || !description || FAILED(ReadIdentification(reference, prefix))) return E_FAIL;

  NUQIPrdNameServer_var server;
  if (!alias || FAILED(alias->GetNameServer(server.Out()))) return E_FAIL;

  const std::optional<NUQAttributeInfos> attribute = description->FindByName(NUQAttr::kExternalId);
  NUQUnicodeString name;
  NUQ_RETURN_IF_FAILED(ComputeName(*server, prefix, attribute ? attribute->GetMaxLength() : kDefaultMaxLength, name));
  NUQ_RETURN_IF_FAILED(WriteName(instance.Get(), name));
  // The name is written; the alias list only speeds up the next search.
  std::ignore = alias->AddAlias(identifier.Get());
  return S_OK;
}

}  // namespace

HRESULT NUQPLMBasicStructureServices::CreateNameServer(const NUQBaseUnknown_var& reference) {
  const NUQICollectionAlias_var alias = reference;
  NUQIPrdNameServer_var server;
  return alias ? alias->GetNameServer(server.Out()) : E_FAIL;
}

HRESULT NUQPLMBasicStructureServices::SetInstanceNameFromNameServer(const NUQIPLMProducts_var& parent,
                                                                    const NUQIPLMProducts_var& reference,
                                                                    const NUQIPLMProducts_var& instance) {
  if (!instance || !IsAReferenceProduct(parent) || !IsAReferenceProduct(reference)) return E_INVALIDARG;
  return NUQPrdNameNewInstance(parent, reference, instance);
}

HRESULT NUQPrdNameNewInstance(const NUQBaseUnknown_var& parent, const NUQIPLMProducts_var& reference,
                              const NUQBaseUnknown_var& instance) {
  if (!instance || !parent || !reference) return E_INVALIDARG;
  if (!NUQHyxGlobalFunctions::GetVolatileFactory()) {
    NUQSysLogAbend("Cannot retrieve knowledge volatile pFactory.");
    return E_UNEXPECTED;
  }
  return NUQPrdIsTestEnvironment() ? NameThroughServer(parent, reference, instance)
                                   : NameThroughManager(parent.Get(), reference.GetImpl(), instance.GetImpl());
}
