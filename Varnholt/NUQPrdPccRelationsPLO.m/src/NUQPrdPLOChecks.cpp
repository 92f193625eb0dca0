// The checks of `NUQPrdPLOPrivateServices`.

#include "NUQIOmbProxy.h"
#include "NUQIOmbVOBuilder.h"
#include "NUQIPLMPort.h"
#include "NUQIPLMPrivateRepresentations.h"
#include "NUQIPrdInstance.h"
#include "NUQOmbLinkProtectedServices.h"
#include "NUQOmbULRForPLO.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQPrdPccRepPrivateServices.h"
#include "NUQPrdRefuse.h"

namespace {

using UnfoldRecord = NUQHandle<NUQOmbULRForPLO>;

// The default argument for `where` is evaluated where the check calls this helper, so a refusal
// names the check and not this line.
HRESULT AcceptIf(bool holds, std::string_view messageId, NUQSourceLocation where = NUQSourceLocation::current()) {
  return holds ? NUQError::GetReturn(NUQReturnKind::Success) : NUQPrdRefuse(messageId, {}, where);
}

HRESULT Accept() { return NUQError::GetReturn(NUQReturnKind::Success); }

/// The static target of an unfold record, which may be none; any other target itself.
NUQBaseUnknown_var StaticTargetOf(const NUQBaseUnknown* target) {
  const UnfoldRecord record = target;
  return record ? record->GetStaticTarget() : target;
}

bool LiesInMainSD(const NUQILinkableObject_var& target) {
  bool isInMainSD = false;
  // An object that cannot tell lies outside the main stream.
  std::ignore = NUQOmbLinkProtectedServices::IsInMainSD(target.Get(), isInMainSD);
  return isInMainSD;
}

/// The one instance of the reference's private representation that holds the target, or nothing.
NUQListValNUQBaseUnknown_var PrivateRepInstancesFor(const NUQIPLMPrivateRepresentations_var& reference,
                                                    const NUQILinkableObject_var& target) {
  NUQIPrdIterator_var representations;
  NUQIPsiRepresentationReference_var holder;
  // `reference` is tested first because the next operand calls through it.
  if (!reference || !target || FAILED(reference->Iterator(representations.Out())) ||
      FAILED(NUQPrdPccRepPrivateServices::RetrieveRepRefOfLinkableObj(target, holder))) {
    return {};
  }
  // The holder counts only when the reference itself lists it among its representations.
  NUQListValNUQBaseUnknown_var instances;
  // A listing that fails leaves the list empty, which the next line tests.
  if (holder && representations->TakeRest().Contains(holder)) std::ignore = holder->ListInstances(instances);
  // Two instances give the same empty answer as none, because the target would not tell which is
  // meant. `CheckObjectInRepresentation` then goes on to its test without candidates.
  return instances.Size() == 1 ? instances : NUQListValNUQBaseUnknown_var();
}

// A port is judged by its owner, which must be the very representation reference that the instance
// instantiates. A port without an owner is an unexpected state, not a refusal with a message.
HRESULT CheckPortInRepresentation(const NUQIPrdObject_var& repInstance, const NUQIPLMPort& port) {
  const NUQBaseUnknown_var owner = port.Owner();
  if (!owner) return E_UNEXPECTED;
  return AcceptIf(repInstance && repInstance->ReferenceObject<NUQIPsiRepresentationReference>() == owner,
                  "ProductERR_1205");
}

HRESULT CheckObjectInRepresentation(const NUQIPrdObject_var& lastReference, const NUQIPrdRepInstance* repInstance,
                                    const NUQILinkableObject_var& target) {
  NUQListValNUQBaseUnknown_var candidates;
  // The private representations are searched only when this call fails. A success with an empty
  // list goes straight to the last test.
  if (FAILED(NUQPrdPccRepPrivateServices::RetrieveRepInstances(lastReference, target, candidates))) {
    candidates = PrivateRepInstancesFor(lastReference, target);
  }
  // Once there are candidates they decide alone: a target in the main stream is still refused if
  // `repInstance` is not among them.
  if (!candidates.IsEmpty()) return AcceptIf(candidates.Contains(repInstance), "ProductERR_1205");
  return AcceptIf(!target || NUQIPLMComponent_var(target) || LiesInMainSD(target), "ProductERR_1207");
}

HRESULT CheckWithRepInstance(const NUQIPrdObject_var& lastReference, const NUQIPrdRepInstance* repInstance,
                             const NUQBaseUnknown* givenTarget) {
  const NUQIPrdObject_var product = repInstance;
  // For a path A.1, B.1, the representation instance must sit directly in the reference of B.1;
  // one that sits in the reference of A.1 is refused.
  if (product && product->FatherProduct() != lastReference) return NUQPrdRefuse("ProductERR_1204");
  if (!givenTarget) return Accept();

  const NUQILinkableObject_var target = StaticTargetOf(givenTarget);
  // This branch is for a record without a static target. A linkable result settles the answer
  // here; otherwise the checks below run with a null target, which `CheckObjectInRepresentation`
  // accepts when it finds no candidates.
  if (const UnfoldRecord record = givenTarget; record && !target) {
    NUQBaseUnknown_var result;
    // A record without a result leaves the handle null, which the next line tests.
    std::ignore = record->GetResultTarget(result);
    if (NUQILinkableObject_var(result)) return NUQIOmbProxy_var(result) ? S_OK : E_FAIL;
  }
  if (const NUQIPLMPort_var port = target) return CheckPortInRepresentation(product, *port);
  return CheckObjectInRepresentation(lastReference, repInstance, target);
}

HRESULT CheckUnderRepresentationRoot(const NUQIPrdObject_var& root, const NUQILinkableObject_var& target) {
  if (!target) return E_UNEXPECTED;
  if (target == root) return Accept();

  NUQIPsiRepresentationReference_var holder;
  const HRESULT result = NUQPrdPccRepPrivateServices::RetrieveRepRefOfLinkableObj(target, holder);
  // E_FAIL goes on to the comparison, where a null holder differs from the root, which is not null
  // here, and so gets the ordinary refusal. Other codes, S_FALSE included, count as unexpected.
  if (result != S_OK && result != E_FAIL) return E_UNEXPECTED;
  if (holder != root) return NUQPrdRefuse("ProductERR_1210");
  return AcceptIf(LiesInMainSD(target), "ProductERR_1207");
}

/// The connections of the client core's own family of virtual objects, and those of none, may lie anywhere.
bool MustLieOnLastReference(const NUQIOmbVOBuilder_var& connection) {
  NUQIVOFactory_var factory;
  // A builder without a factory leaves the handle null, which the next line tests.
  if (connection) std::ignore = connection->GetVOFactory(factory.Out());
  return factory && factory.GetImpl()->IsA() != std::string_view("NUQPccVOFactory");
}

// Accepts two kinds of target: a reference whose root father is the last reference, and a
// connection. The reference test comes first and is final, so a reference is never tried as a
// connection.
HRESULT CheckUnderProductRoot(const NUQIPrdObject_var& lastReference, const NUQBaseUnknown_var& target) {
  if (const NUQIPrdObject_var portLike = target; portLike && portLike->IsReference()) {
    return AcceptIf(portLike->RootFather() == lastReference, "ProductERR_1202");
  }

  const NUQComponentId connection(target.Get());
  // The comparison is with S_OK and not with SUCCEEDED, so that S_FALSE also refuses the target.
  if (connection.IsAKindOf(NUQPLMTypeH(NUQTypeName::kConnection)) != S_OK) return NUQPrdRefuse("ProductERR_1201");
  if (!MustLieOnLastReference(target)) return Accept();
  NUQComponentId owner;
  return AcceptIf(connection.HasPLMOwner(owner) == S_OK && owner == NUQComponentId(lastReference.Get()),
                  "ProductERR_1202");
}

// Two neighbours fit when the reference instantiated by the upper one is the father of the lower
// one. If A.1 instantiates A, then B.1 may follow only if its father is A.
HRESULT CheckLink(const NUQIPrdObject_var& previous, const NUQIPrdObject_var& current) {
  if (!previous || !NUQIPrdInstance_var(current)) return E_FAIL;
  NUQBaseUnknown_var reference;
  NUQBaseUnknown_var father;
  NUQ_RETURN_IF_FAILED(previous->GetReferenceObject(reference.Out(), NUQIPrdObject::ClassId()));
  NUQ_RETURN_IF_FAILED(current->GetFatherProduct(father.Out(), NUQIPrdObject::ClassId()));
  // Without the first operand, two null handles would compare equal and pass as a link.
  return reference && reference == father ? S_OK : E_FAIL;
}

}  // namespace

HRESULT NUQPrdPLOPrivateServices::CheckValidityOfDescription(const NUQListValNUQIPrdObject_var& path) {
  if (path.IsEmpty()) return S_OK;
  const NUQIPrdInstance_var first = path.First();
  if (!first || !first->IsFirstInstance()) return E_FAIL;
  // Positions count from 1, so the loop starts at the second element and looks back. Three
  // elements give the pairs (1, 2) and (2, 3); a single element has no pair and needs only the
  // first-instance test above.
  for (int position = 2; position <= path.Size(); ++position) {
    NUQ_RETURN_IF_FAILED(CheckLink(path[position - 1], path[position]));
  }
  return S_OK;
}

// The order of the tests decides which message the caller gets: first the root, then the path,
// then the parts. A representation instance takes precedence over the kind of root, which matters
// only for a target given without one.
HRESULT NUQPrdPLOPrivateServices::CheckPLOInput(NUQIPrdObject_var root, const NUQListValNUQIPrdObject_var& path,
                                                NUQIPrdRepInstance* repInstance, const NUQBaseUnknown* target) {
  const NUQIPsiRepresentationReference_var representationRoot = root;
  if (!root || !(root->IsReference() || representationRoot)) return NUQPrdRefuse("ProductERR_1206");
  NUQIPrdObject_var lastReference;
  if (FAILED(GetLastReferenceFromPath(root, path, lastReference))) return NUQPrdRefuse("ProductERR_1200");

  if (repInstance) return CheckWithRepInstance(lastReference, repInstance, target);
  // With neither instance nor target, the path is all there is to describe, and an empty one would
  // leave only the root.
  if (!target) return AcceptIf(!path.IsEmpty(), "ProductERR_1200");
  if (!representationRoot) return CheckUnderProductRoot(lastReference, StaticTargetOf(target));
  return path.IsEmpty() ? CheckUnderRepresentationRoot(root, StaticTargetOf(target)) : NUQPrdRefuse("ProductERR_1208");
}
