/*
 * Creates representation references and instances in the current transaction and fills them from a
 * proxy and parameters. Each creation makes the entity first and writes its values afterwards;
 * when a write fails, the new entity is deleted again and the caller's handle becomes null. Proxy
 * values and parameters end in the same `Write`, but only parameters pass the test for authorized
 * attributes.
 */
#include "PLMRepStorage.h"

#include "NUQEntityStore.h"
#include "NUQEntityValues.h"
#include "NUQHyxTypeServices.h"
#include "NUQIInstanceModifiedAttributes.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQOmbRepContent.h"
#include "NUQPLMAttributeNames.h"
#include "PLMIUnexposedRepresentation.h"

namespace {

HRESULT Create(const NUQIType_var& type, NUQPLMCoreType coreType, NUQEntity* father, NUQEntity* target,
               NUQOmxSR<NUQEntity>& entity) {
  const NUQPLMType* plmType = type ? type->PLMType() : nullptr;
  // The core type must match exactly, so a type of an instance cannot make a reference.
  if (!plmType || plmType->CoreType() != coreType) return E_INVALIDARG;
  NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
  if (!transaction) return E_FAIL;

  NUQEntitySR created;
  NUQ_RETURN_IF_FAILED(transaction->CreateEntity(*plmType, father, target, created));
  entity = NUQEntity::From(created.Get());
  return S_OK;
}

HRESULT Write(NUQEntity& entity, std::string_view attribute, const NUQIValue& value) {
  // The nature goes through `SetNature` when the entity answers that interface; otherwise it is
  // written like any other attribute.
  const NUQIPLMClientCoreRepReference_var reference = attribute == NUQAttr::kNature ? &entity : nullptr;
  if (reference) return reference->SetNature({&entity, NUQAttr::kNature, value.AsString()});
  return NUQEntityValues::Write(entity, attribute, value);
}

/// A stored entity is a knowledge instance too, but none of its values would be taken. Null passes, and so does a
/// proxy that keeps no list of modified attributes.
HRESULT CheckProxy(const NUQIInstance_var& proxy) { return NUQEntity::From(proxy.Get()) ? E_INVALIDARG : S_OK; }

HRESULT WriteProxy(NUQEntity& entity, const NUQIInstance_var& proxy) {
  NUQ_RETURN_IF_FAILED(CheckProxy(proxy));
  const NUQIInstanceModifiedAttributes_var modified = proxy;
  if (!modified) return S_OK;
  for (const NUQUnicodeString& name : modified->ListModifiedAttributes()) {
    // A modified attribute for which the proxy yields no value is skipped.
    if (const NUQIValue_var value = proxy->GetValue(name)) NUQ_RETURN_IF_FAILED(Write(entity, name, *value));
  }
  return S_OK;
}

bool MayBeGiven(const NUQPLMAttribute* attribute, const NUQListValNUQUnicodeString& authorized) {
  // An attribute that the type does not have is null here and is refused. Nature and discipline
  // pass even when they are not writable.
  return attribute && (attribute->isWritable || attribute->name == NUQAttr::kNature ||
                       attribute->name == NUQAttr::kDiscipline || authorized.Contains(attribute->name));
}

HRESULT WriteValues(NUQEntity& reference, const PLMRepStorage::Request& request) {
  // The proxy goes first, so a parameter for the same attribute is written after it.
  NUQ_RETURN_IF_FAILED(WriteProxy(reference, request.proxy));
  for (const NUQIHyxParm_var& parameter : request.parameters) {
    if (!parameter) continue;
    if (!MayBeGiven(reference.GetType().FindAttribute(parameter->Name()), request.authorized)) return E_INVALIDARG;
    NUQ_RETURN_IF_FAILED(Write(reference, parameter->Name(), *parameter));
  }
  return S_OK;
}

void CreateStream(NUQOmbRepContent& content, const PLMRepStorage::Request& request) {
  // The authoring type wins when both are given, and the document path is then not used.
  if (!request.authoringType.empty()) {
    content.CreateMainStream(request.authoringType);
  } else if (!request.documentType.empty()) {
    content.CreateMainStream(kForeignDocumentLateType, request.documentType);
    content.streams.documentPath = request.documentPath;
  }
}

HRESULT KeepIf(HRESULT result, NUQOmxSR<NUQEntity>& entity) {
  // The exchange clears the caller's handle, while the temporary it returns holds the entity until
  // `Discard` is done.
  if (FAILED(result)) PLMRepStorage::Discard(*std::exchange(entity, nullptr));
  return result;
}

}  // namespace

HRESULT PLMRepStorage::CheckKind(const NUQIType_var& type, std::string_view baseName) {
  // A null type is refused as well.
  return type && type->IsaKindOf(NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(baseName)) ? S_OK : E_INVALIDARG;
}

HRESULT PLMRepStorage::CreateReference(const Request& request, NUQEntity* owner, NUQOmxSR<NUQEntity>& reference) {
  NUQ_RETURN_IF_FAILED(Create(request.type, NUQPLMCoreType::RepReference, owner, nullptr, reference));
  CreateStream(*NUQOmbRepContent::Of(reference.Get()), request);
  return KeepIf(WriteValues(*reference, request), reference);
}

HRESULT PLMRepStorage::CreateInstance(const NUQIType_var& type, const NUQIInstance_var& proxy, NUQEntity& father,
                                      NUQEntity& reference, NUQOmxSR<NUQEntity>& instance) {
  // Checked before the creation, so a stored entity given as proxy is refused without making an
  // instance that would have to be deleted.
  NUQ_RETURN_IF_FAILED(CheckProxy(proxy));
  NUQ_RETURN_IF_FAILED(Create(type, NUQPLMCoreType::RepInstance, &father, &reference, instance));
  return KeepIf(WriteProxy(*instance, proxy), instance);
}

void PLMRepStorage::Discard(NUQEntity& entity) {
  // A forced deletion cannot be refused.
  std::ignore = NUQEntityStore::Current().DeleteEntities({&entity}, NUQDeletionContext::Forced);
}

bool PLMRepStorage::IsExposed(const NUQEntity& entity) {
  // The answer comes from the meta object, and an entity counts as exposed unless the marker
  // interface is bound there.
  return !entity.GetMetaObject()->FindBinding(PLMIUnexposedRepresentation::ClassId());
}
