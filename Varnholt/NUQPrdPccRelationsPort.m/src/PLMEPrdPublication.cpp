/*
 * Answers what a product port points to and what its status is. GetPointed reads the target from
 * the client core port. Under a representation it passes the target to ResolveInRepresentation,
 * which hands out a linkable object made from a descriptor instead; under another owner the target
 * goes out as it is.
 */
#include "NUQHyxObjectServices.h"
#include "NUQIModeler3DMMServices.h"
#include "NUQIPLMClientCorePort.h"
#include "NUQIPLMNavRepReference.h"
#include "NUQInstantiateComponent.h"
#include "NUQLateTypeNames.h"
#include "NUQOmbLinkPrivateServicesForFBDI.h"
#include "NUQOmbVOServices.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPortChain.h"
#include "NUQPrdFailFatally.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"
#include "PLMPublicationAdapter.h"

namespace {

/// A snapshot of what an object inside a representation stands for.
HRESULT ResolveInRepresentation(const NUQILinkableObject_var& pointed, NUQILinkableObject_var& snapshot) {
  const auto modeler = NUQInstantiateComponent<NUQIModeler3DMMServices>(kModeler3DMMServicesComponent);
  // `modeler` is not used by name below, but it lives until the function returns, and without it
  // nothing is resolved.
  if (!modeler) return NUQPrdFailFatally("the 3D modeler offers its services");
  // Chains of ports are walked with the same resolution.
  const NUQBaseUnknown_var target = NUQPortChain::StandIn(pointed);

  // Only the target is set: this resolution supplies no path and no representation instance.
  const PLMIOmbVirtualObjectDescriptor_var descriptor = PLMIOmbVirtualObjectDescriptor::MakeEmptyDescriptor();
  NUQ_RETURN_IF_FAILED(descriptor->SetTargetObject(target.Get()));
  snapshot = NUQOmbVOServices::GetLinkableFromVOD(*descriptor);
  return snapshot ? S_OK : E_FAIL;
}

}  // namespace

/// The publication of a product port.
class PLMEPrdPublication final : public NUQPrdWithModelerKey<PLMPublicationAdapter> {
  NUQ_DECLARE_CLASS;

 public:
  using PLMPublicationAdapter::GetPointed;
  HRESULT GetPointed(NUQILinkableObject_var& object) const override {
    if (object) return E_INVALIDARG;
    const NUQIPLMClientCorePort_var port = NUQPC2GetBaseEntity(this, kPrdModelerKey);
    if (!port) return E_FAIL;
    NUQILinkableObject_var pointed;
    const HRESULT result = port->GetPointedObject(uDefaultKey, pointed);
    // E_POINTER is taken as a port that points to nothing, which is no error here. The caller gets
    // S_FALSE with `object` still null, and since S_FALSE passes SUCCEEDED, the object must be
    // tested too.
    if (result == E_POINTER) return S_FALSE;
    const NUQBaseUnknown_var owner = _GetOwner();
    // Unlike the case above, a success without a target is a failure, and so is a port without an
    // owner.
    if (FAILED(result) || !pointed || !owner) return E_FAIL;

    if (NUQIPLMNavRepReference_var(owner)) return ResolveInRepresentation(pointed, object);
    object = pointed;
    return S_OK;
  }

  using PLMPublicationAdapter::GetStatus;
  HRESULT GetStatus(int& status, int mask) const override {
    // The purge runs before the status is read, and only when the owner's usage is that of a 3D
    // part. Its result does not affect the answer.
    if (NUQHyxObjectAttrReadServices::GetValueAsString(_GetOwner(), NUQAttr::kUsage) == NUQAttrValue::kUsage3DPart) {
      // Reading the status only tidies up false impacts on the way.
      std::ignore = NUQOmbLinkPrivateServicesForFBDI::PurgeFalseImpacts(NUQIPLMComponent_var(this).Get());
    }
    return PLMPublicationAdapter::GetStatus(status, mask);
  }

  bool ReactsToSynchronization() const override { return true; }
};
NUQ_DEFINE_EXTENSION(PLMEPrdPublication, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(PLMIPublication, PLMEPrdPublication);
