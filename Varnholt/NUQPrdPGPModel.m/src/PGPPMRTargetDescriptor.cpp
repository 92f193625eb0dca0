#include "PGPPMRTargetDescriptor.h"

#include "NUQDiagnostics.h"
#include "NUQPrdNavigationSteps.h"

namespace {

NUQOmxSR<NUQSysWeakRef> WeakRefOn(const NUQBaseUnknown* object) {
  return object ? object->GetComponentWeakRef() : nullptr;
}

NUQOmxSR<NUQBaseUnknown> Resolve(const NUQOmxSR<NUQSysWeakRef>& weak) {
  return weak ? weak->GetLiveComponent() : nullptr;
}

}  // namespace

PGPPMRTargetDescriptor::PGPPMRTargetDescriptor(const NUQOmxList<NUQBaseUnknown>& path, NUQIPrdRepInstance* repInstance,
                                               NUQBaseUnknown* target)
    : kind_(ComputeTargetKind(path, repInstance, target)), repInstance_(repInstance), reference_(WeakRefOn(target)) {
  path_.reserve(path.size());
  for (const auto& element : path) path_.push_back(element->GetComponentWeakRef());
  SaveLastInstanceRef();
}

PGPPMRTargetKind PGPPMRTargetDescriptor::ComputeTargetKind(const NUQOmxList<NUQBaseUnknown>& path,
                                                           const NUQIPrdRepInstance* repInstance,
                                                           const NUQBaseUnknown* target) {
  using enum PGPPMRTargetKind;
  NUQOmxAssert(!path.Contains(nullptr), "no element of the path is null");
  if (target) {
    NUQOmxAssert(path.IsEmpty() && !repInstance, "size == 0 && !ipRepInst");
    NUQOmxAssert(AsNavReference(target) != nullptr, "the target is a reference");
    return Reference;
  }
  if (repInstance) return path.IsEmpty() ? RepInstance : RepOccurrence;
  NUQOmxAssert(!path.IsEmpty(), "size != 0");
  return path.Size() == 1 ? Instance : Occurrence;
}

NUQOmxSR<NUQBaseUnknown> PGPPMRTargetDescriptor::POFIElem(std::size_t index) const {
  return index < path_.size() ? Resolve(path_[index]) : nullptr;
}

NUQOmxSR<NUQIPLMNavInstance> PGPPMRTargetDescriptor::LastInstance() const {
  return path_.empty() ? nullptr : AsNavInstance(Resolve(path_.back()));
}

NUQOmxSR<NUQIPLMNavReference> PGPPMRTargetDescriptor::LastInstanceRef() const { return ReferenceOf(LastInstance()); }

bool PGPPMRTargetDescriptor::IsValidLastInstanceRef() const {
  const NUQOmxSR<NUQBaseUnknown> saved = Resolve(savedLastInstanceRef_);
  return saved && saved == LastInstanceRef();
}

void PGPPMRTargetDescriptor::SaveLastInstanceRef() const { savedLastInstanceRef_ = WeakRefOn(LastInstanceRef().Get()); }

NUQOmxSR<NUQIPLMNavReference> PGPPMRTargetDescriptor::Ref() const { return AsNavReference(Resolve(reference_)); }

HRESULT PGPPMRTargetDescriptor::GetPseudoSubOccPath(NUQOmxList<NUQBaseUnknown>& path, std::size_t depth) const {
  const std::size_t fullSize = PseudoOccSize();
  NUQOmxAssert(fullSize > 1, "fullSize > 1");
  NUQOmxAssert(fullSize - 1 > depth, "fullSize > iDepth + 1");

  path.ReserveMore(static_cast<int>(fullSize - depth));
  for (std::size_t index = depth; index < path_.size(); ++index) {
    NUQOmxSR<NUQBaseUnknown> element = Resolve(path_[index]);
    if (!element) {
      NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_PGPPMRTargetDescriptor_DeadObj1",
                       "GetPseudoOccPath : dead element in POFI");
      return E_FAIL;
    }
    path.Append(std::move(element));
  }
  if (repInstance_) path.Append(repInstance_);
  return S_OK;
}
