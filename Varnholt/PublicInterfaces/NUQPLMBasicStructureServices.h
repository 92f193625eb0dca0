#pragma once

#include "NUQIInstance.h"
#include "NUQIPLMClientCoreRelation.h"
#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdInstance.h"
#include "NUQIPrdObject.h"
#include "PLMOccurrenceSelectiveActivity.h"
#include "VarnholtExport.h"

class NUQIPLMRepositionableDefinition;

/// Questions about product-structure objects, and plain business objects and relations made and followed by the names
/// of their types. Nothing here raises a catalogued error: what cannot be had is false, null or an empty array.
class VARNHOLT_EXPORT NUQPLMBasicStructureServices {
 public:
  using Relation = NUQOmxSR<NUQIPLMClientCoreRelation>;
  using Relations = NUQOmxArray<Relation>;
  using References = NUQOmxArray<NUQNavReferenceSR>;

  /// Whether the object is of the type or of one derived from it.
  static bool DoesObjectSupportsType(const NUQBaseUnknown_var& object, std::string_view typeName);
  /// Whether it is of that very type.
  static bool DoesObjectSupportsAsFirstKVType(const NUQBaseUnknown_var& object, std::string_view typeName);

  static bool IsPrdReference(const NUQIPrdObject_var& object) { return object && object->IsReference(); }
  static bool IsPrdInstance(const NUQIPrdObject_var& object) { return object && !object->IsReference(); }
  static bool IsAReferenceProduct(const NUQIPLMProducts_var& product) { return IsPrdReference(product); }
  /// True for an empty list.
  static bool AreReferencesProducts(const NUQListValNUQBaseUnknown_var& objects);
  /// The product itself, or the reference of an instance. E_INVALIDARG for null; E_FAIL leaves `reference` as it is.
  static HRESULT GetProductReference(const NUQIPLMProducts_var& product, NUQIPLMProducts_var& reference);

  static NUQEntitySR CreateBusinessObject(NUQModelerKey key, std::string_view typeName);
  /// An object that goes with its composer, from which a relation of the type leads to it.
  static NUQEntitySR CreateComposedBusinessObject(const NUQOmxSR<NUQIInstance>& composer, NUQModelerKey key,
                                                  std::string_view typeName, std::string_view relationType);
  static Relation CreateRelationFromEntity(const NUQEntitySR& source, const NUQEntitySR& target, NUQModelerKey key,
                                           std::string_view relationType);
  /// From the entity to itself.
  static Relation CreateDaisyRelationFromEntity(const NUQEntitySR& entity, NUQModelerKey key,
                                                std::string_view relationType);

  /// The relations of the type, or of a subtype, that leave the object; in the order of their creation.
  static Relations GetRelationsFromEntity(const NUQEntitySR& entity, NUQModelerKey key, std::string_view relationType);
  static Relations GetRelationsFromRepReference(const NUQNavRepReferenceSR& reference, NUQModelerKey key,
                                                std::string_view relationType);
  /// Their targets; those that are not loaded are left out.
  static NUQOmxArray<NUQEntitySR> GetEntitiesRelatedToRelationFromEntity(const NUQEntitySR& entity, NUQModelerKey key,
                                                                         std::string_view relationType);

  /// The targets of the relations that leave a reference, and the sources of those that arrive at it: one entry for
  /// each relation, null where the far end is no loaded product reference.
  static References GetReferencesRelatedToRelationFromReference(const NUQNavReferenceSR& reference, NUQModelerKey key,
                                                                std::string_view relationType);
  static References GetReferencesRelatedFromRelationToReference(const NUQNavReferenceSR& reference, NUQModelerKey key,
                                                                std::string_view relationType);
  static unsigned GetReferencesRelatedToRelationFromReferenceCount(const NUQNavReferenceSR& reference,
                                                                   NUQModelerKey key, std::string_view relationType);
  /// The same far ends where there is exactly one relation; null for none and for several.
  static NUQNavReferenceSR GetReferenceRelatedToRelationFromReference(const NUQNavReferenceSR& reference,
                                                                      NUQModelerKey key, std::string_view relationType);
  static NUQNavReferenceSR GetReferenceRelatedFromRelationToReference(const NUQNavReferenceSR& reference,
                                                                      NUQModelerKey key, std::string_view relationType);

  /// Deletions go through the current transaction and report nothing.
  static void DeleteAggregatedEntity(const NUQEntitySR& entity);
  static void DeleteAggregatedEntitiesRelatedToRelationsFromEntity(const NUQEntitySR& entity, NUQModelerKey key,
                                                                   std::string_view relationType);
  static void DeleteRelationsFromRepReference(const NUQNavRepReferenceSR& reference, NUQModelerKey key,
                                              std::string_view relationType);

  /// These clear "V_hasInstanciationValue", "V_hasPGPRep", and first the one and then the other. They stop at the first
  /// failure; an object without model attributes gives E_FAIL.
  static HRESULT ResetPMRAttrOnDuplicateInstances(const NUQListValNUQBaseUnknown_var& instances);
  static HRESULT ResetPGPAttrOnDuplicateInstances(const NUQListValNUQBaseUnknown_var& instances);
  static HRESULT ResetAttributesOnDuplicateInstances(const NUQListValNUQBaseUnknown_var& instances);

  /// Writes "V_IsFixedInstance" when it can be read and differs. E_FAIL for null; an object without model attributes
  /// throws the null-handle error.
  static HRESULT SetIsFixedInstanceAttributeOnInstance(const NUQBaseUnknown_var& instance, bool isFixed);

  /// Drops what the legacy stores keep under an instance: its graphic properties or its repositionings. E_INVALIDARG
  /// for null; E_FAIL for another activity, and when the instance has no legacy scope.
  static HRESULT RemovePersistentComponent(NUQIPrdInstance* instance, PLMOccurrenceSelectiveActivity activity);
  /// Takes every path that begins with the instance out of a legacy definition, and answers the first failure. A null
  /// definition throws the null-handle error.
  static HRESULT UnsetRepositionableImpactedObjects(const NUQHandle<NUQIPLMRepositionableDefinition>& definition,
                                                    NUQIPrdInstance* instance);

  /// Makes sure that a reference has its name server; E_FAIL for anything but a product reference.
  static HRESULT CreateNameServer(const NUQBaseUnknown_var& reference);
  /// Names an instance of `reference` that has just been made under `father`.
  static HRESULT SetInstanceNameFromNameServer(const NUQIPLMProducts_var& father, const NUQIPLMProducts_var& reference,
                                               const NUQIPLMProducts_var& instance);
};
