/*
 * Puts products or representations under a parent reference and finishes the new instances. Each
 * insertion has two stages: the instance is created by the parent's own interfaces, then
 * `Complete` writes its attributes and adds its extensions. The single insertion chooses between
 * product and representation by what the child answers, while the insertion of a list takes the
 * product route for all its references. The two also treat failure differently: the first hands
 * out an instance only when both stages succeed, the second hands out whatever was created.
 */
#include "NUQPrdConnectionInternalServices.h"

#include "NUQIInstance.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPrdExtensionServices.h"
#include "NUQPrdNewRepInstance.h"
#include "NUQPsiAttributesServices.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "NUQUFOServiceOutput.h"
#include "PLMIReference.h"
#include "PLMIRepInstances.h"

namespace {

using Attributes = NUQListValNUQIHyxParm_var;

// A continuous quantity instance is never declared, even when the parameters ask for the reroute
// service.
bool MustDeclare(const NUQPrdModelerEditionParameters& parameters) {
  return parameters.IsUFORerouteServiceDeclared() && !parameters.IsAContinuousQuantityInstance();
}

// The detailed result is folded into two values: any failure becomes E_FAIL and any success,
// S_FALSE included, becomes S_OK.
HRESULT InstantiateProduct(PLMIReference& parent, const PLMIReference_var& child, const NUQBRExtraParameters* occasion,
                           const NUQPrdModelerEditionParameters& parameters, NUQBaseUnknown_var& instance) {
  NUQIPLMNavInstance_var created;
  NUQOmxSR<NUQUFOServiceOutput> output;
  const HRESULT result = parent.InstantiateReference(child, {}, created, output.Out(), MustDeclare(parameters),
                                                     occasion, parameters.IsAContinuousQuantityInstance());
  instance = created;
  return FAILED(result) ? E_FAIL : S_OK;
}

HRESULT InstantiateRepresentation(const NUQIPrdObject_var& parent, const PLMIRepReference_var& child,
                                  const NUQBRExtraParameters* occasion, std::string_view name,
                                  NUQBaseUnknown_var& instance) {
  // The check comes before anything is created, so a refusal leaves the parent without a new
  // instance.
  NUQ_RETURN_IF_FAILED(NUQPLMRepInstanceCreationServices::CheckAddAllowed(parent, child, name));
  const PLMIRepInstances_var instances = parent;
  if (!instances) return E_FAIL;
  PLMIRepInstance_var created;
  NUQ_RETURN_IF_FAILED(
      instances->AddRepresentationInstanceFromRepReferenceType(nullptr, child.Get(), created.Out(), occasion));

  // Unlike `AddRepInstance`, an insertion succeeds whatever these two answer.
  std::ignore = NUQPrdNewRepInstance::Name(created, name, parent, child);
  std::ignore = NUQPrdNewRepInstance::ApplyTechnologicalRule(child);
  instance = created;
  return S_OK;
}

// Sorts the attributes by how they may be written, then writes the controlled ones before the
// public ones. If the controlled ones fail, the public ones are not written. Of three public and
// two controlled attributes, one of them unauthorized, four are written and the fifth is dropped
// without an error.
HRESULT WriteAttributes(const NUQIInstance_var& instance, const Attributes& attributes) {
  using Controlled = NUQPsiAuthorizedControlledAttributesServices;
  Attributes writable;
  Attributes controlled;
  Attributes undeclared;
  NUQ_RETURN_IF_FAILED(NUQPsiAttributesServices::SplitListIntoPublicAndControlledLists(
      instance->Type(), attributes, writable, controlled, undeclared));
  // Tested before the first write, so a single undeclared attribute refuses the whole list and
  // leaves the instance as it was created.
  if (!undeclared.IsEmpty()) return E_INVALIDARG;

  Attributes authorized;
  Attributes ignored;
  // It answers S_OK whatever it is given.
  std::ignore = Controlled::SplitListIntoToValuateAndIgnoredLists(controlled, authorized, ignored);
  const NUQEntitySR entity(instance);
  if (FAILED(Controlled::ValuateControlledList(entity.Get(), authorized))) return E_FAIL;
  return FAILED(NUQPsiAttributesServices::ValuatePublicList(entity.Get(), writable)) ? E_FAIL : S_OK;
}

// Attributes come first, and extensions are added only once they are written. A failure here does
// not remove the instance.
HRESULT Complete(const NUQBaseUnknown_var& instance, const Attributes& attributes,
                 const NUQListValNUQIType_var& extensionTypes) {
  const NUQIInstance_var view = instance;
  if (!view) return E_FAIL;
  NUQ_RETURN_IF_FAILED(WriteAttributes(view, attributes));
  // An extension that cannot be added does not fail the insertion.
  if (!extensionTypes.IsEmpty()) std::ignore = NUQPrdExtensionServices::AddExtension_BULK(instance, extensionTypes);
  return S_OK;
}

}  // namespace

// `instance` must be null on entry and stays null on any failure. A parent of the wrong kind gives
// E_FAIL, a child that is neither a product nor a representation reference gives E_INVALIDARG, and
// all of this is settled before anything is created.
HRESULT NUQPrdConnectionInternalServices::InternalInsertProductReference(
    const NUQIPLMNavEntity_var& parent, const NUQIPLMNavEntity_var& child, const Attributes& attributes,
    const NUQListValNUQIType_var& extensionTypes, const NUQBRExtraParameters* occasion,
    const NUQPrdEditionParameters& parameters, NUQIPLMNavEntity_var& instance) {
  if (instance) return E_INVALIDARG;
  const PLMIReference_var father = parent;
  if (!father) return E_FAIL;
  const PLMIReference_var product = child;
  const PLMIRepReference_var representation = child;
  if (!product && !representation) return E_INVALIDARG;
  const NUQIPrdObject_var fatherObject = parent;
  if (!fatherObject) return E_FAIL;

  const NUQPrdModelerEditionParameters& modeler = parameters.GetModelerParameters();
  NUQBaseUnknown_var created;
  // The product is tried first, so a child that answers both interfaces is inserted as a product.
  // The representation name from the parameters is used only on the other branch.
  NUQ_RETURN_IF_FAILED(product ? InstantiateProduct(*father, product, occasion, modeler, created)
                               : InstantiateRepresentation(fatherObject, representation, occasion,
                                                           modeler.GetRepInstanceName(), created));
  NUQ_RETURN_IF_FAILED(Complete(created, attributes, extensionTypes));
  instance = created;
  return S_OK;
}

// `instances` must be empty on entry, because the loop below finishes everything in the list and
// could not tell older entries from new ones. A parent of the wrong kind gives E_INVALIDARG here,
// not E_FAIL as in the single insertion.
HRESULT NUQPrdConnectionInternalServices::InternalInsertProductReferences(
    const NUQIPLMNavEntity_var& parent, const NUQListValNUQBaseUnknown_var& references, const Attributes& attributes,
    const NUQListValNUQIType_var& extensionTypes, const NUQBRExtraParameters* occasion,
    const NUQPrdEditionParameters& parameters, NUQListValNUQBaseUnknown_var& instances) {
  const PLMIReference_var father = parent;
  if (!instances.IsEmpty() || !father) return E_INVALIDARG;

  const NUQPrdModelerEditionParameters& modeler = parameters.GetModelerParameters();
  NUQOmxSR<NUQUFOServiceOutput> output;
  const HRESULT instantiation = father->InstantiateReferences(
      references, {}, instances, output.Out(), MustDeclare(modeler), occasion, modeler.IsAContinuousQuantityInstance());

  // Instances that were made before a failure stay, so they are finished too.
  HRESULT completion = instantiation;
  for (const NUQBaseUnknown_var& instance : instances) {
    completion = Complete(instance, attributes, extensionTypes);
    // Instances after the one that failed stay in the list without their attributes and
    // extensions.
    if (FAILED(completion)) break;
  }
  // The earlier failure takes precedence: if two of three instances were made and both are
  // finished well, the caller still gets the instantiation's error.
  return FAILED(instantiation) ? instantiation : completion;
}
