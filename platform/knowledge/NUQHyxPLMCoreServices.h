#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIHyxObject.h"
#include "NUQIInstance.h"
#include "NUQPLMClientCoreAttrMgr.h"

/// Creates entities from knowledge types and gives them their first values.
///
/// A creation runs no rule and sends no event. A type of another core type gives E_INVALIDARG; the other codes are
/// those of `NUQPLMClientCore::CreateEntity`, and E_FAIL between sessions.
struct NUQHyxPLMCoreServices {
  static HRESULT CreateReferenceFromType(const NUQIType_var& type, NUQModelerKey key, NUQEntitySR& reference,
                                         bool isTerminal);
  /// Without a type the instance is a "WEQInstance".
  static HRESULT CreateInstanceFromType(NUQModelerKey key, NUQBaseUnknown* father, NUQBaseUnknown* reference,
                                        NUQEntitySR& instance, const NUQIType_var& type);
  /// A private representation that belongs to `reference`, with its one, unnamed instance under it. `content` is the
  /// late type of its main stream; it has none when that is empty.
  static HRESULT CreateAssociatedK1StructuredRepReferenceFromType(const NUQIType_var& type, NUQModelerKey key,
                                                                  std::string_view content, NUQBaseUnknown* reference,
                                                                  NUQEntitySR& representation);
  static HRESULT CreatePortFromType(const NUQIType_var& type, NUQModelerKey key, NUQBaseUnknown* owner,
                                    NUQEntitySR& port);
  /// The client core keeps the ports of a representation reference like those of a product.
  static HRESULT CreatePortOnRepFromType(const NUQIType_var& type, NUQModelerKey key, NUQBaseUnknown* owner,
                                         NUQEntitySR& port) {
    return CreatePortFromType(type, key, owner, port);
  }
  /// An assembly connection under a product reference.
  static HRESULT CreateConnectionFromType(const NUQIType_var& type, NUQModelerKey key, NUQBaseUnknown* reference,
                                          NUQEntitySR& connection);
  static HRESULT CreateBusinessObjectFromType(const NUQIType_var& type, NUQModelerKey key, NUQEntitySR& object);
  /// A business object that goes with its composer, from which a relation of `relationType` leads to it.
  static HRESULT CreateComposedBusinessObjectFromType(NUQBaseUnknown* composer, const NUQIType_var& type,
                                                      NUQModelerKey key, const NUQIType_var& relationType,
                                                      NUQEntitySR& object);
  static HRESULT CreateRelationObjectFromType(const NUQIType_var& type, NUQModelerKey key, NUQBaseUnknown* source,
                                              NUQBaseUnknown* target, NUQEntitySR& relation);

  /// An empty proxy for an entity of the type; null when it is not the type of an entity.
  static NUQIInstance_var CreateProxy(const NUQIType_var& type);
  /// The type of a proxy or an entity; E_INVALIDARG for null.
  static HRESULT RetrieveTypeFromProxy(const NUQIHyxObject_var& proxy, NUQIType_var& type);
  /// The same for any object; an entity's type is read without making its knowledge view.
  static HRESULT RetrieveTypeOf(const NUQBaseUnknown_var& object, NUQIType_var& type);
  /// Whether `RetrieveTypeOf` succeeds with a type that is one of the schema's, which `CreateProxy` needs. For an
  /// entity whose knowledge view is its own, no type is taken for that.
  static bool HasSchemaType(const NUQBaseUnknown_var& object);

  /// Makes a proxy and lets the customer's rule fill it; the rule's code is the answer, and a failure gives no proxy.
  static HRESULT InitializeAttributesWithBusinessLogic(const NUQIType_var& type, const NUQIAdpEnvironment* environment,
                                                       NUQIInstance_var& proxy, const NUQBRExtraParameters* occasion,
                                                       const NUQListValNUQIHyxParm_var* parameters = nullptr);
  /// Gives the object the values that were written on the proxy, and no others; the first failure ends it.
  static HRESULT TransferAttributesFromProxyToObject(const NUQIInstance_var& object, const NUQIInstance_var& proxy);
  /// Transfers from the proxy or, without one, from what the customer's rule gives for the type.
  static HRESULT FillAttributesFromProxyOrBusinessLogicOnObject(const NUQIInstance_var& object,
                                                                const NUQIType_var& type,
                                                                const NUQIAdpEnvironment* environment,
                                                                const NUQIInstance_var& proxy,
                                                                const NUQBRExtraParameters* occasion);
  /// The same for a port, which keeps the "V_FunctionalName" that it was created with.
  static HRESULT FillAttributesFromProxyOrBusinessLogic(const NUQPLMClientCoreAttrMgr& port, const NUQIType_var& type,
                                                        const NUQIAdpEnvironment* environment,
                                                        const NUQIInstance_var& proxy,
                                                        const NUQBRExtraParameters* occasion);
};

using NUQHyxPLMNavServices = NUQHyxPLMCoreServices;

/// Makes entities after the pattern of a proxy.
struct NUQHyxPLMCoreDuplicate {
  /// A reference of the proxy's type. The proxy's values are not transferred.
  static HRESULT CreateReferenceFromInstance(const NUQIInstance_var& proxy, NUQModelerKey key, NUQEntitySR& reference,
                                             bool isTerminal);
};
