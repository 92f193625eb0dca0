/*
 * Resolves the graphic properties of a reference, an instance, a representation instance or an
 * occurrence path. A target keeps a list of holders, filled on demand: one for each suffix of the
 * path, from the whole down to the last element, then one for the reference of the last instance
 * unless a representation instance ends the path. Inherited values are gathered by Inheritance,
 * which passes each holder only the properties still missing, so an outer context wins over an
 * inner one. A holder that cannot be made empties the list for good.
 */
#include "NUQPrdBasePGPTarget.h"

#include <optional>
#include <unordered_set>

#include "NUQDiagnostics.h"
#include "NUQIPrdOldPGPManagerFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPathSuffixes.h"
#include "NUQPrdBasePGPOcc.h"
#include "NUQPrdBasePGPSingleTarget.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdPGPPersistency.h"

namespace {

using Path = NUQOmxList<NUQBaseUnknown>;

// A path that ends in a representation instance has no further level below it.
bool HasReferenceLevel(const PGPPMRTargetDescriptor& descriptor) { return !descriptor.RepInst(); }

bool DesignatesTarget(const Path& path, const NUQIPrdRepInstance* repInstance, const NUQIPLMNavReference* reference) {
  const bool hasPseudoOccurrence = !path.IsEmpty() || repInstance;
  const auto isInstance = [](const auto& element) { return NUQIPLMNavInstance_var(element) != nullptr; };
  // Exactly one of the two must be given: an occurrence together with a reference is refused, and
  // so is neither. The instance test holds for an empty path, which lets a lone reference or
  // representation instance through.
  return hasPseudoOccurrence != (reference != nullptr) && std::all_of(path.begin(), path.end(), isInstance);
}

}  // namespace

/// One reading of inherited properties. The holders are asked from the outermost context inwards, each only for what
/// is still missing. The steps answer S_OK once nothing is, and S_FALSE to go on.
class NUQPrdBasePGPTarget::Inheritance {
 public:
  Inheritance(const NUQPrdBasePGPTarget& target, PGPPropertySet properties, NUQVisPropertiesValues& values)
      : target_(target),
        levels_(target.descriptor_.PseudoOccSize()),
        object_(target.descriptor_.RepInst() ? NUQBaseUnknown_var(target.descriptor_.RepInst())
                                             : NUQBaseUnknown_var(target.descriptor_.LastInstance())),
        consultsLegacy_(IsPointedAt(NUQPrdPGPConstants::OLD_PGP_PMR_POINTING_OCCURRENCE_ROLE)),
        legacyHolders_(consultsLegacy_ ? LegacyHolders() : std::nullopt),
        missing_(properties),
        values_(values) {}

  PGPPropertySet Missing() const { return missing_; }

  HRESULT ReadPseudoOccurrence() {
    // A target without occurrence levels goes straight on to its reference.
    if (levels_ == 0) return S_FALSE;
    if (const HRESULT result = ReadContexts(); result != S_FALSE) return result;
    // The last element on its own comes after all longer suffixes. The choice of reader depends on
    // whether any legacy relation ends at the object, which was settled once at construction.
    return ReadAncestor(levels_ - 1, consultsLegacy_ ? &NUQPrdInternalPGPTarget::GetPersistedPGP
                                                     : &NUQPrdInternalPGPTarget::GetPersistedPGP_NewModel);
  }

  // The index just past the pseudo-occurrence is that of the reference. The caller makes sure that
  // this level exists.
  HRESULT ReadReference() { return ReadAncestor(levels_, &NUQPrdInternalPGPTarget::GetPersistedPGP); }

 private:
  using Reader = HRESULT (NUQPrdInternalPGPTarget::*)(PGPPropertySet, NUQVisPropertiesValues&, PGPPropertySet&) const;

  /// The entities of a path.
  using Holders = std::unordered_set<const NUQBaseUnknown*>;

  bool IsPointedAt(const PrdSRRole& role) const {
    // One link is enough to know, hence the limit.
    return !PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(object_.Get(), role, /*limit=*/1).empty();
  }

  /// The legacy store keeps the properties of a suffix on a relation that the suffix's first element owns and that
  /// ends at the object, so only the owners of those need asking. Nothing when every level must be asked all the
  /// same: an element has gone or the store is missing, which the level that meets it reports.
  std::optional<Holders> LegacyHolders() const {
    if (!object_ || object_->IsNull() ||
        !NUQInstantiateComponent<NUQIPrdOldPGPManagerFactory>(kOldPGPManagerFactoryName)) {
      return std::nullopt;
    }
    // A representation instance is the last level but no element of the instance path, and it was
    // tested above as the object. For instances A, B and representation instance R there are three
    // levels, and indices 0 and 1 are checked here.
    const std::size_t instances = levels_ - (target_.descriptor_.RepInst() ? 1 : 0);
    for (std::size_t index = 0; index < instances; ++index) {
      const NUQOmxSR<NUQBaseUnknown> element = target_.descriptor_.POFIElem(index);
      if (!element || element->IsNull()) return std::nullopt;
    }
    Holders holders;
    for (const PLMLinkFacade& relation : PLMLinkFacade::GetPointingLinksThroughRelationLastElementAndRole(
             object_.Get(), NUQPrdPGPConstants::OLD_PGP_PMR_POINTING_OCCURRENCE_ROLE)) {
      // Owners are kept by the address of their implementation, and ReadContext looks them up by
      // the same address. The addresses are only compared.
      if (const NUQBaseUnknown_var owner = relation.GetPointingObject()) holders.insert(owner->GetImpl());
    }
    // An empty set is not the same as no set: it says that no level needs asking, whereas no set
    // makes every level be asked.
    return holders;
  }

  /// The suffixes of two or more elements.
  HRESULT ReadContexts() {
    Path path;
    // The path is fetched only if some override ends at the object. Otherwise it stays empty, and
    // ReadContext skips the look-up of overrides at each level.
    if (levels_ > 1 && IsPointedAt(NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE)) {
      NUQ_RETURN_IF_FAILED(target_.descriptor_.GetPseudoOccPath(path));
    }
    const NUQObjectSpan elements(path);
    const NUQPathSuffixes suffixes = path.IsEmpty() ? NUQPathSuffixes() : NUQPathSuffixes(elements);
    // The bound leaves out the last element, which ReadPseudoOccurrence handles itself. Three
    // levels give indices 0 and 1, a single level none.
    for (std::size_t index = 0; index + 1 < levels_; ++index) {
      if (const HRESULT result = ReadContext(elements, suffixes, index); result != S_FALSE) return result;
    }
    return S_FALSE;
  }

  /// The path is empty when no context has an override; `suffixes` are of it.
  HRESULT ReadContext(const NUQObjectSpan& path, const NUQPathSuffixes& suffixes, std::size_t index) {
    if (!path.empty()) {
      // One look-up for each level, however many other occurrences of the object are overridden, and none reads
      // the suffix again.
      const std::vector<PLMLinkFacade> overrides = PLMLinkFacade::GetLinksForSourceRoleAndTargetSuffix(
          path[index], NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE, suffixes, index + 1);
      // An override found here settles the level: the legacy store is not asked for it, even if
      // the override lacks some of the properties.
      if (!overrides.empty()) return ReadOverride(overrides.front());
    }
    if (!consultsLegacy_) return S_FALSE;
    if (const NUQOmxSR<NUQBaseUnknown> first = target_.descriptor_.POFIElem(index);
        legacyHolders_ && first && !legacyHolders_->contains(first->GetImpl())) {
      // The level counts as read with nothing found. Going through Note keeps the answer the same
      // as for a real read, so an empty request still ends at once with S_OK.
      return Note(S_OK, {});
    }
    return ReadAncestor(index, &NUQPrdInternalPGPTarget::GetPersistedPGP_OldModel);
  }

  HRESULT ReadOverride(const PLMLinkFacade& relation) {
    PGPPropertySet found;
    // Only missing properties are requested, so values already found further out are not
    // overwritten.
    const HRESULT result = NUQPrdPGP::ReadPGPFromSR(missing_, relation, values_, found);
    return Note(result, found);
  }

  HRESULT ReadAncestor(std::size_t index, Reader read) {
    const Holder ancestor = target_.Ancestor(index);
    // Ancestor has already logged the failure when it could not make the holder; the whole reading
    // ends here.
    if (!ancestor) return E_UNEXPECTED;
    PGPPropertySet found;
    const HRESULT result = (*ancestor.*read)(missing_, values_, found);
    return Note(result, found);
  }

  HRESULT Note(HRESULT result, PGPPropertySet found) {
    // What was found is taken off before the result is tested, so a read that fails halfway still
    // has its finds counted.
    missing_ = missing_ - found;
    NUQ_RETURN_IF_FAILED(result);
    return missing_.IsEmpty() ? S_OK : S_FALSE;
  }

  // Fields are initialised in the order of declaration, and that order matters here:
  // consultsLegacy_ reads object_, and legacyHolders_ reads target_, levels_, object_ and
  // consultsLegacy_.
  const NUQPrdBasePGPTarget& target_;
  const std::size_t levels_;
  /// The last element of the pseudo-occurrence.
  const NUQBaseUnknown_var object_;
  const bool consultsLegacy_;
  const std::optional<Holders> legacyHolders_;
  PGPPropertySet missing_;
  NUQVisPropertiesValues& values_;
};

std::unique_ptr<NUQPrdBasePGPTarget> NUQPrdBasePGPTarget::Make(const NUQOmxSR<NUQIPLMNavInstance>& instance) {
  return Make({instance}, nullptr, nullptr);
}

std::unique_ptr<NUQPrdBasePGPTarget> NUQPrdBasePGPTarget::Make(const NUQOmxSR<NUQIPLMNavReference>& reference) {
  return Make({}, nullptr, reference.Get());
}

std::unique_ptr<NUQPrdBasePGPTarget> NUQPrdBasePGPTarget::Make(const NUQOmxSR<NUQIPrdRepInstance>& repInstance) {
  return Make({}, repInstance.Get(), nullptr);
}

std::unique_ptr<NUQPrdBasePGPTarget> NUQPrdBasePGPTarget::Make(const PLMIOmbVirtualObjectDescriptor& descriptor) {
  const NUQOmbDesignation& designation = descriptor.GetDesignation();
  const NUQOmxSR<NUQIPLMNavReference> reference(designation.target);
  // A target that is no reference is refused. If it were dropped instead, a designation that also
  // has components would pass as a plain occurrence.
  if (designation.target && !reference) return nullptr;
  return Make(Path(designation.components.begin(), designation.components.end()),
              NUQIPrdRepInstance_var(designation.repInstance).Get(), reference.Get());
}

std::unique_ptr<NUQPrdBasePGPTarget> NUQPrdBasePGPTarget::Make(const Path& path, NUQIPrdRepInstance* repInstance,
                                                               NUQIPLMNavReference* reference) {
  // Null arguments of the short overloads end here too: a null instance fails the instance test,
  // and a null reference or representation instance leaves nothing designated.
  if (!DesignatesTarget(path, repInstance, reference)) return nullptr;
  return Make(PGPPMRTargetDescriptor(path, repInstance, reference));
}

std::unique_ptr<NUQPrdBasePGPTarget> NUQPrdBasePGPTarget::Make(PGPPMRTargetDescriptor descriptor) {
  return std::unique_ptr<NUQPrdBasePGPTarget>(new NUQPrdBasePGPTarget(std::move(descriptor)));
}

// The list starts with empty slots, and its length fixes which levels exist. Instances A, B, C
// give four: A/B/C, B/C, C and the reference of C. Instances A, B with representation instance R
// give three: A/B/R, B/R and R.
NUQPrdBasePGPTarget::NUQPrdBasePGPTarget(PGPPMRTargetDescriptor descriptor)
    : descriptor_(std::move(descriptor)),
      ancestors_(descriptor_.PseudoOccSize() + (HasReferenceLevel(descriptor_) ? 1 : 0)) {}

NUQPrdBasePGPTarget::~NUQPrdBasePGPTarget() = default;

HRESULT NUQPrdBasePGPTarget::GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const {
  PGPPropertySet retrieved;
  return GetPersistedPGP(properties, values, retrieved);
}

HRESULT NUQPrdBasePGPTarget::GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                             PGPPropertySet& retrieved) const {
  const Holder own = Impl();
  return own ? own->GetPersistedPGP(properties, values, retrieved) : E_UNEXPECTED;
}

HRESULT NUQPrdBasePGPTarget::GetAllPersistedPGP(NUQVisPropertiesValues& values) const {
  return GetPersistedPGP(PGPPropertySet::All(), values);
}

HRESULT NUQPrdBasePGPTarget::SetPersistedPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) {
  const Holder own = Impl();
  return own ? own->SetPersistedPGP(properties, values) : E_UNEXPECTED;
}

HRESULT NUQPrdBasePGPTarget::SetAllPersistedPGP(const NUQVisPropertiesValues& values) {
  // Writing just the defined properties meets the store's demand that the values define the whole
  // set. Properties stored earlier and not defined here stay.
  return SetPersistedPGP(values.GetDefinedProperties(), values);
}

HRESULT NUQPrdBasePGPTarget::RemovePersistedPGP(PGPPropertySet properties) {
  const Holder own = Impl();
  return own ? own->RemovePersistedPGP(properties) : E_UNEXPECTED;
}

HRESULT NUQPrdBasePGPTarget::RemoveAllPersistedPGP() { return RemovePersistedPGP(PGPPropertySet::All()); }

HRESULT NUQPrdBasePGPTarget::GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const {
  PGPPropertySet retrieved;
  return GetInheritedPGP(properties, values, retrieved);
}

HRESULT NUQPrdBasePGPTarget::GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                             PGPPropertySet& retrieved) const {
  Inheritance inheritance(*this, properties, values);
  HRESULT result = inheritance.ReadPseudoOccurrence();
  // S_FALSE means that properties are still missing after the occurrence levels; a failure or a
  // complete result skips the reference.
  if (result == S_FALSE && HasReferenceLevel(descriptor_)) result = inheritance.ReadReference();
  // Filled in on failure as well. If three properties are requested, the outermost context
  // supplies one and the next level fails, the caller gets the error together with that one
  // property in the set.
  retrieved.Add(properties - inheritance.Missing());
  // Properties that no level defines are not an error: the remaining S_FALSE becomes S_OK, and the
  // caller has to look at the retrieved set to tell.
  return FAILED(result) ? result : S_OK;
}

HRESULT NUQPrdBasePGPTarget::GetAllInheritedPGP(NUQVisPropertiesValues& values) const {
  return GetInheritedPGP(PGPPropertySet::All(), values);
}

// Leaves out the reference level, so values that only the reference defines are not delivered.
// S_FALSE is a success code, passes the macro and is answered as S_OK.
HRESULT NUQPrdBasePGPTarget::GetAllInheritedPGPForCCP(NUQVisPropertiesValues& values) const {
  NUQ_RETURN_IF_FAILED(Inheritance(*this, PGPPropertySet::All(), values).ReadPseudoOccurrence());
  return S_OK;
}

NUQPrdBasePGPTarget::Holder NUQPrdBasePGPTarget::Ancestor(std::size_t index) const {
  // An empty list is the mark of an earlier failure. Nothing is computed or logged a second time.
  if (ancestors_.empty()) return nullptr;
  NUQOmxAssert(index < ancestors_.size(), "idx < size");

  // Only the target of an instance follows a replacement; that of an occurrence keeps the reference it first read.
  const bool followsReference = descriptor_.Kind() == PGPPMRTargetKind::Instance && index + 1 == ancestors_.size();
  // A slot is filled at first use. The slot of the reference is also rebuilt when the instance no
  // longer has the reference that was saved.
  if (!ancestors_[index] || (followsReference && !descriptor_.IsValidLastInstanceRef())) {
    ComputeAncestor(index);
    // Saved after each computation, so that the test above measures against the reference the
    // holder was just built for.
    if (followsReference) descriptor_.SaveLastInstanceRef();
  }
  // The computation may have emptied the list, so it has to be tested again before it is indexed.
  return ancestors_.empty() ? nullptr : ancestors_[index];
}

void NUQPrdBasePGPTarget::ComputeAncestor(std::size_t index) const {
  ancestors_[index] = _ComputeAncestor(index);
  if (ancestors_[index]) return;

  NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_BadPGPTargetAncestor",
                   "Failed to compute ancestor. ancestor idx=" + std::to_string(index) +
                       ", PGPPMRTargetKind=" + std::to_string(static_cast<int>(descriptor_.Kind())));
  // One level that cannot be made invalidates the whole target, because skipping it would yield
  // inherited values from the wrong context.
  ancestors_.clear();
}

std::unique_ptr<NUQPrdInternalPGPTarget> NUQPrdBasePGPTarget::_ComputeAncestor(std::size_t index) const {
  using Single = NUQPrdBasePGPSingleTarget;
  // A reference target has a single slot, so the index plays no part.
  if (descriptor_.Kind() == PGPPMRTargetKind::Reference) return Single::Make(descriptor_.Ref().Get());

  // Counts the elements of the suffix that starts at the index. With A, B, C, index 0 gives 3,
  // index 2 gives 1 for C alone, and index 3 gives 0 for the reference. The list is at most one
  // longer than the pseudo-occurrence, so the subtraction cannot wrap.
  const std::size_t level = descriptor_.PseudoOccSize() - index;
  if (level == 0) return Single::Make(descriptor_.LastInstanceRef().Get());
  if (level == 1) {
    const NUQOmxSR<NUQIPrdRepInstance> repInstance = descriptor_.RepInst();
    return repInstance ? Single::Make(repInstance.Get()) : Single::Make(descriptor_.LastInstance().Get());
  }
  // At least two elements remain at this point, as _TryMakePGPPseudoOcc requires. For A, B, C and
  // index 1 the suffix is B, C.
  Path suffix;
  return FAILED(descriptor_.GetPseudoSubOccPath(suffix, index))
             ? nullptr
             : NUQPrdBasePGPOcc::_TryMakePGPPseudoOcc(std::move(suffix));
}
