/*
 * Creates entities of a given knowledge type in the current transaction, and fills their
 * attributes from a proxy. The creating methods check the core type with TypeOf and then go
 * through Create, which passes the father and the target to the transaction. The filling methods
 * go through Transfer, which copies what was modified on a proxy; where the caller has no proxy,
 * Fill first makes one and lets the session's attribute rule write on it.
 */
#include "NUQHyxPLMCoreServices.h"

#include <atomic>

#include "NUQBusinessRules.h"
#include "NUQEntity.h"
#include "NUQEntityValues.h"
#include "NUQIInstanceModifiedAttributes.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMTypeNames.h"
#include "NUQProxy.h"
#include "NUQSession.h"

namespace {

// Null for a missing type, for one without a schema type and for one of another core type. Create
// turns that null into E_INVALIDARG, so giving a port type to CreateConnectionFromType fails
// before the transaction is touched.
const NUQPLMType* TypeOf(NUQPLMCoreType coreType, const NUQIType_var& type) {
  const NUQPLMType* plmType = type ? type->PLMType() : nullptr;
  return plmType && plmType->CoreType() == coreType ? plmType : nullptr;
}

/// A declared type never changes, so once found it is kept; until then it is looked for at each call.
const NUQPLMType* InstanceType() {
  // Several threads may search at once and store what they found. If a slower one stores null over
  // a found type, the next call merely searches again.
  static std::atomic<const NUQPLMType*> known = nullptr;
  const NUQPLMType* type = known.load(std::memory_order_acquire);
  if (type) return type;
  type = NUQPLMType::Find(NUQTypeName::kInstance);
  known.store(type, std::memory_order_release);
  return type;
}

HRESULT Create(const NUQPLMType* type, NUQBaseUnknown* father, NUQBaseUnknown* target, NUQEntitySR& entity) {
  // The type is checked before the transaction: E_INVALIDARG means an unsuitable type, E_FAIL that
  // no transaction is current.
  if (!type) return E_INVALIDARG;
  NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
  return transaction ? transaction->CreateEntity(*type, father, target, entity) : E_FAIL;
}

// Copies the attributes that were modified on the proxy, except `spared`, and leaves the object's
// others alone. It stops at the first failure without undoing anything: if the second of three is
// refused, the first stays written and the third is not tried.
HRESULT Transfer(const NUQIInstance_var& object, const NUQIInstance_var& proxy, std::string_view spared = {}) {
  // Null when the proxy is null or does not record its modifications; both give E_INVALIDARG.
  const NUQIInstanceModifiedAttributes_var modified = proxy;
  if (!object || !modified) return E_INVALIDARG;
  for (const NUQUnicodeString& name : modified->ListModifiedAttributes()) {
    if (name != spared) NUQ_RETURN_IF_FAILED(object->InitializeValue(name, proxy->GetValue(name)));
  }
  return S_OK;
}

// The proxy is taken by value, because the one made here must not show up in the caller's
// variable. When the caller does pass one, the rule does not run, and type, environment and
// occasion go unused.
HRESULT Fill(const NUQIInstance_var& object, const NUQIType_var& type, const NUQIAdpEnvironment* environment,
             NUQIInstance_var proxy, const NUQBRExtraParameters* occasion, std::string_view spared = {}) {
  if (!proxy) {
    NUQ_RETURN_IF_FAILED(
        NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(type, environment, proxy, occasion));
  }
  return Transfer(object, proxy, spared);
}

}  // namespace

HRESULT NUQHyxPLMCoreServices::CreateReferenceFromType(const NUQIType_var& type, NUQModelerKey, NUQEntitySR& reference,
                                                       bool isTerminal) {
  NUQ_RETURN_IF_FAILED(Create(TypeOf(NUQPLMCoreType::Reference, type), nullptr, nullptr, reference));
  // The flag is written just when it is true; otherwise the attribute stays as creation left it.
  return isTerminal ? NUQEntity::Of(reference.Get()).Write(NUQAttr::kIsTerminal, true) : S_OK;
}

HRESULT NUQHyxPLMCoreServices::CreateInstanceFromType(NUQModelerKey, NUQBaseUnknown* father, NUQBaseUnknown* reference,
                                                      NUQEntitySR& instance, const NUQIType_var& type) {
  // No type means the general instance type. A type that is given but is not an instance type does
  // not fall back to it: TypeOf gives null and the call fails with E_INVALIDARG.
  return Create(type ? TypeOf(NUQPLMCoreType::Instance, type) : InstanceType(), father, reference, instance);
}

HRESULT NUQHyxPLMCoreServices::CreateAssociatedK1StructuredRepReferenceFromType(const NUQIType_var& type, NUQModelerKey,
                                                                                std::string_view content,
                                                                                NUQBaseUnknown* reference,
                                                                                NUQEntitySR& representation) {
  const NUQPLMType* plmType = TypeOf(NUQPLMCoreType::RepReference, type);
  // Checked before anything is created, since Create itself would pass a null father on.
  if (!reference || !plmType || !plmType->IsKindOf(NUQTypeName::kPrivateRepReference)) return E_INVALIDARG;
  // The reference is the father of the representation here, and further down also the father of
  // the instance that targets it. The caller receives the representation, not that instance.
  NUQ_RETURN_IF_FAILED(Create(plmType, reference, nullptr, representation));
  NUQEntity& entity = NUQEntity::Of(representation.Get());
  NUQ_RETURN_IF_FAILED(entity.Write(NUQAttr::kStructuredContent, content));
  // Both attributes are written before the instance is made, so a failed write returns without
  // creating one.
  NUQ_RETURN_IF_FAILED(entity.Write(NUQAttr::kIsOnceInstantiable, true));
  NUQEntitySR instance;
  return Create(NUQPLMType::Find(NUQTypeName::kPrivateRepInstance), reference, &entity, instance);
}

HRESULT NUQHyxPLMCoreServices::CreatePortFromType(const NUQIType_var& type, NUQModelerKey, NUQBaseUnknown* owner,
                                                  NUQEntitySR& port) {
  return Create(TypeOf(NUQPLMCoreType::Port, type), owner, nullptr, port);
}

HRESULT NUQHyxPLMCoreServices::CreateConnectionFromType(const NUQIType_var& type, NUQModelerKey,
                                                        NUQBaseUnknown* reference, NUQEntitySR& connection) {
  // The reference is passed as the father; a connection has no target at creation.
  return Create(TypeOf(NUQPLMCoreType::Connection, type), reference, nullptr, connection);
}

HRESULT NUQHyxPLMCoreServices::CreateBusinessObjectFromType(const NUQIType_var& type, NUQModelerKey,
                                                            NUQEntitySR& object) {
  return Create(TypeOf(NUQPLMCoreType::BusinessObject, type), nullptr, nullptr, object);
}

HRESULT NUQHyxPLMCoreServices::CreateComposedBusinessObjectFromType(NUQBaseUnknown* composer, const NUQIType_var& type,
                                                                    NUQModelerKey key, const NUQIType_var& relationType,
                                                                    NUQEntitySR& object) {
  // The relation's type is checked first, so that a wrong one is refused before the object is
  // created.
  if (!composer || !TypeOf(NUQPLMCoreType::Relation, relationType)) return E_INVALIDARG;
  // The composer plays two parts: it is the father of the new object and then the source of the
  // relation to it.
  NUQ_RETURN_IF_FAILED(Create(TypeOf(NUQPLMCoreType::BusinessObject, type), composer, nullptr, object));
  NUQEntitySR relation;
  return CreateRelationObjectFromType(relationType, key, composer, object.Get(), relation);
}

HRESULT NUQHyxPLMCoreServices::CreateRelationObjectFromType(const NUQIType_var& type, NUQModelerKey,
                                                            NUQBaseUnknown* source, NUQBaseUnknown* target,
                                                            NUQEntitySR& relation) {
  // The source takes the father's place in Create, and the target the target's.
  return Create(TypeOf(NUQPLMCoreType::Relation, type), source, target, relation);
}

NUQIInstance_var NUQHyxPLMCoreServices::CreateProxy(const NUQIType_var& type) {
  // A proxy needs a type with a schema type behind it; any other type gives null, which
  // InitializeAttributesWithBusinessLogic reports as E_INVALIDARG.
  return type && type->PLMType() ? NUQIInstance_var::Adopt(new NUQProxy(type)) : nullptr;
}

HRESULT NUQHyxPLMCoreServices::RetrieveTypeFromProxy(const NUQIHyxObject_var& proxy, NUQIType_var& type) {
  if (!proxy) return E_INVALIDARG;
  type = proxy->Type();
  return S_OK;
}

HRESULT NUQHyxPLMCoreServices::RetrieveTypeOf(const NUQBaseUnknown_var& object, NUQIType_var& type) {
  const NUQEntity* entity = NUQEntity::From(object.Get());
  // An entity whose knowledge type is known here answers without being asked for its interface.
  // Other objects, and entities for which this gives null, take the general way below.
  if (NUQIType_var known = entity ? NUQEntityValues::TypeOf(*entity) : nullptr) {
    type = std::move(known);
    return S_OK;
  }
  return RetrieveTypeFromProxy(object, type);
}

bool NUQHyxPLMCoreServices::HasSchemaType(const NUQBaseUnknown_var& object) {
  const NUQEntity* entity = NUQEntity::From(object.Get());
  // An entity with its own knowledge view is answered at once, without retrieving its type.
  if (entity && NUQEntityValues::HasOwnKnowledgeView(*entity)) return true;
  NUQIType_var type;
  return SUCCEEDED(RetrieveTypeOf(object, type)) && type && type->PLMType();
}

HRESULT NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(const NUQIType_var& type,
                                                                     const NUQIAdpEnvironment* environment,
                                                                     NUQIInstance_var& proxy,
                                                                     const NUQBRExtraParameters* occasion,
                                                                     const NUQListValNUQIHyxParm_var* parameters) {
  // The caller's proxy is replaced from the start, so whatever it held before the call is lost
  // even on failure.
  proxy = CreateProxy(type);
  if (!proxy) return E_INVALIDARG;
  const auto* rules = NUQSession::FindAnnex<NUQBusinessRules>();
  // Having no rule is a success: the caller gets the new proxy as it was made.
  if (!rules || !rules->initializeAttributes) return S_OK;

  const HRESULT result = rules->initializeAttributes({*proxy, environment, occasion, parameters});
  // A failed rule may have written some values already; dropping the proxy keeps them from being
  // transferred. A success code other than S_OK is passed on together with the proxy.
  if (FAILED(result)) proxy = nullptr;
  return result;
}

HRESULT NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject(const NUQIInstance_var& object,
                                                                   const NUQIInstance_var& proxy) {
  return Transfer(object, proxy);
}

HRESULT NUQHyxPLMCoreServices::FillAttributesFromProxyOrBusinessLogicOnObject(const NUQIInstance_var& object,
                                                                              const NUQIType_var& type,
                                                                              const NUQIAdpEnvironment* environment,
                                                                              const NUQIInstance_var& proxy,
                                                                              const NUQBRExtraParameters* occasion) {
  return Fill(object, type, environment, proxy, occasion);
}

HRESULT NUQHyxPLMCoreServices::FillAttributesFromProxyOrBusinessLogic(const NUQPLMClientCoreAttrMgr& port,
                                                                      const NUQIType_var& type,
                                                                      const NUQIAdpEnvironment* environment,
                                                                      const NUQIInstance_var& proxy,
                                                                      const NUQBRExtraParameters* occasion) {
  // The functional name is left out of the transfer, even when it was modified on the proxy; this
  // is the one difference from the method above, apart from where the object comes from.
  return Fill(port.GetEntity(), type, environment, proxy, occasion, NUQAttr::kFunctionalName);
}

HRESULT NUQHyxPLMCoreDuplicate::CreateReferenceFromInstance(const NUQIInstance_var& proxy, NUQModelerKey key,
                                                            NUQEntitySR& reference, bool isTerminal) {
  // The proxy supplies nothing but its type; its attribute values are not copied to the new
  // reference here.
  return proxy ? NUQHyxPLMCoreServices::CreateReferenceFromType(proxy->Type(), key, reference, isTerminal)
               : E_INVALIDARG;
}
