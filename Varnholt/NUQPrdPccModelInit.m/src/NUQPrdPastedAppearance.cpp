/*
 * Carries the placement and the graphic properties of a copied object over to its paste, reading
 * both from the copied path. For the position, the instances of that path give an absolute
 * transformation, which is re-expressed in the frame at the end of the destination path and set on
 * the new instance. For the graphics, the path without its root becomes a target whose inherited
 * values are written as persisted ones on the copy. The functions share no state, and the position
 * step does not itself verify that the destination is a connected path; CheckDestination does
 * that.
 */
#include "NUQPrdPastedAppearance.h"

#include <algorithm>

#include "NUQIMovable.h"
#include "NUQPrdBasePGPTarget.h"
#include "NUQPrdOccPositionServices.h"
#include "PLMIFreeze3DPositionedObject.h"

namespace {

using Target = std::unique_ptr<NUQPrdBasePGPTarget>;

/// The elements from the first instance on, all of which must be instances.
HRESULT CollectPathInstances(const NUQListPtrNUQBaseUnknown& elements, NUQOmxList<NUQIPLMNavInstance>& instances) {
  for (const auto& element : elements) {
    // Leading elements that are no instance, such as the root reference, are skipped. Root, i1, i2
    // gives [i1, i2], while root, i1, root fails at the third element because the list is no
    // longer empty.
    if (NUQNavInstanceSR instance = AsNavInstance(element)) {
      instances.Append(std::move(instance));
    } else if (!instances.IsEmpty()) {
      return E_FAIL;
    }
  }
  return S_OK;
}

HRESULT GetSourcePosition(const NUQIPLMClientCorePath& copied, NUQMathTransformation& position) {
  NUQListPtrNUQBaseUnknown elements;
  NUQ_RETURN_IF_FAILED(copied.GetElements(elements));
  if (elements.Size() < 2) return E_INVALIDARG;

  NUQOmxList<NUQIPLMNavInstance> instances;
  NUQ_RETURN_IF_FAILED(CollectPathInstances(elements, instances));
  return NUQPrdOccPositionServices::GetAbsPosition(instances, position);
}

/// Turns an absolute position into one relative to the end of the path.
HRESULT ExpressIn(const NUQIPLMClientCorePath& destination, NUQMathTransformation& position) {
  NUQListPtrNUQBaseUnknown elements;
  NUQ_RETURN_IF_FAILED(destination.GetElements(elements));
  if (elements.IsEmpty()) return E_INVALIDARG;
  // A lone element is the target itself, so the absolute position already is the one relative to
  // it.
  if (elements.Size() == 1) return S_OK;

  NUQOmxList<NUQIPLMNavInstance> instances;
  NUQ_RETURN_IF_FAILED(CollectPathInstances(elements, instances));
  if (instances.IsEmpty()) return S_OK;

  NUQMathTransformation frame;
  NUQMathTransformation inverse;
  NUQ_RETURN_IF_FAILED(NUQPrdOccPositionServices::GetAbsPosition(instances, frame));
  NUQ_RETURN_IF_FAILED(frame.ComputeInverse(inverse));
  // The inverse goes on the left, so that frame * result gives the original position back. With
  // pure shifts along one axis, a frame at 10 and an original at 15 give 5.
  position = inverse * position;
  return S_OK;
}

/// What follows the root reference; none when nothing does, or an element is gone.
Target MakeSourceTarget(const NUQListPtrNUQBaseUnknown& elements, bool endsWithRepInstance) {
  const auto isGone = [](const auto& element) { return !element || element->IsNull(); };
  if (elements.Size() < 2 || std::any_of(elements.begin() + 1, elements.end(), isGone)) return nullptr;

  const NUQIPrdRepInstance_var repInstance = endsWithRepInstance ? elements.Last() : nullptr;
  // Tells a last element that is no representation instance from the case where none was asked
  // for, in which null is expected.
  if (endsWithRepInstance && !repInstance) return nullptr;

  // With the flag, root, i1, i2, rep gives the address [i1, i2] and passes rep separately; without
  // it, everything after the root stays in the address.
  const NUQOmxList<NUQBaseUnknown> address(elements.begin() + 1, elements.end() - (endsWithRepInstance ? 1 : 0));
  return NUQPrdBasePGPTarget::Make(PGPPMRTargetDescriptor(address, repInstance.Get(), nullptr));
}

HRESULT CopyInheritedPGP(const NUQIPLMClientCorePath& copied, bool endsWithRepInstance, const Target& destination) {
  NUQListPtrNUQBaseUnknown elements;
  NUQ_RETURN_IF_FAILED(copied.GetElements(elements));
  const Target source = MakeSourceTarget(elements, endsWithRepInstance);
  // The callers build the destination target inline, so a null one is caught here, before anything
  // is read or written.
  if (!source || !destination) return E_FAIL;

  NUQVisPropertiesValues values;
  NUQ_RETURN_IF_FAILED(source->GetAllInheritedPGPForCCP(values));
  NUQ_RETURN_IF_FAILED(destination->SetAllPersistedPGP(values));
  return S_OK;
}

}  // namespace

HRESULT NUQPrdPastedAppearance::CheckDestination(const NUQIPLMClientCorePath& destination,
                                                 const NUQBaseUnknown_var& target) {
  NUQListPtrNUQBaseUnknown elements;
  NUQ_RETURN_IF_FAILED(destination.GetElements(elements));
  if (elements.IsEmpty()) return E_INVALIDARG;

  NUQNavReferenceSR reached = AsNavReference(elements.First());
  for (auto element = elements.begin() + 1; reached && element != elements.end(); ++element) {
    const NUQNavInstanceSR instance = AsNavInstance(*element);
    // With i1 leading from A to B and i2 from B to C, this goes A, B, C. A broken link makes it
    // null, which ends the loop.
    reached = instance && FatherOf(instance) == reached ? ReferenceOf(instance) : nullptr;
  }
  // The first test keeps a broken path from matching a target that is itself null.
  return reached && reached == AsNavReference(target) ? S_OK : E_INVALIDARG;
}

HRESULT NUQPrdPastedAppearance::KeepAbsolutePosition(const NUQBaseUnknown_var& instance,
                                                     const NUQIPLMClientCorePath& copied,
                                                     const NUQIPLMClientCorePath& destination) {
  const PLMIFreeze3DPositionedObject_var freeze = instance;
  if (!freeze) return E_INVALIDARG;
  // An instance that is not frozen answers a failure, and is movable all the same.
  std::ignore = freeze->UnFreeze3DPositionedObject();

  const NUQIMovable_var movable = instance;
  if (!movable) return E_FAIL;

  NUQMathTransformation position;
  NUQ_RETURN_IF_FAILED(GetSourcePosition(copied, position));
  NUQ_RETURN_IF_FAILED(ExpressIn(destination, position));
  // The value is relative to the end of the destination by now. Both paths are evaluated before
  // this call, so a failure there leaves the instance unmoved.
  NUQ_RETURN_IF_FAILED(movable->SetAbsPosition(position));
  return S_OK;
}

HRESULT NUQPrdPastedAppearance::KeepInheritedPGP(const NUQIPLMClientCorePath& copied,
                                                 const NUQNavInstanceSR& instance) {
  return CopyInheritedPGP(copied, /*endsWithRepInstance=*/false, NUQPrdBasePGPTarget::Make(instance));
}

HRESULT NUQPrdPastedAppearance::KeepInheritedPGPOnRepInstance(const NUQIPLMClientCorePath& copied,
                                                              const NUQOmxSR<NUQIPrdRepInstance>& repInstance) {
  return CopyInheritedPGP(copied, /*endsWithRepInstance=*/true, NUQPrdBasePGPTarget::Make(repInstance));
}
