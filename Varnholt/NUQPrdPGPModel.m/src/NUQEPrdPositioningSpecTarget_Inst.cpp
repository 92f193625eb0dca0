/*
 * Adds, lists and removes the references that an instance is positioned against, one semantic
 * relation for each. The class has no fields, so every query reads the relations again. The fixed
 * attribute of the instance follows them: adding sets it unless the instance is a logical node,
 * and removing the last one clears it unless IsReferenceExtPos holds for its reference. Events are
 * sent only after a relation has been made or broken.
 */
#include "NUQIPrdPositioningSpecTarget.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPrdPositioningSpecConstants.h"
#include "NUQPrdPositioningSpecEvent.h"
#include "NUQPrdSRPathServices.h"
#include "NUQRegistration.h"

using namespace NUQPrdPositioningSRServices;

/// Keeps the positioning specifications of an instance as semantic relations.
class NUQEPrdPositioningSpecTarget_Inst final : public NUQIPrdPositioningSpecTarget {
  NUQ_DECLARE_CLASS;

 public:
  bool HasPositioningSpec() const override { return !GetPositioningSpecs(this).empty(); }

  HRESULT AddPositioningSpec(const NUQIPLMNavEntity_var& target) override {
    const References path{Reference(target)};
    if (!path.First()) return E_INVALIDARG;
    // A target that already has a specification gets no second relation and no event.
    if (FindSpec(target)) return S_OK;

    bool isLogicalNode = false;
    bool isShellTarget = false;
    // The rules are checked before anything is written, so a refusal leaves the instance as it
    // was. The call also fills isLogicalNode for the next step.
    NUQ_RETURN_IF_FAILED(
        CheckIntegrityRulesBeforeAddPositioningSpec(Instance(this), path.First(), isLogicalNode, isShellTarget));
    // The specification stands even if the instance cannot be marked fixed.
    if (!isLogicalNode) std::ignore = NUQPLMBasicStructureServices::SetIsFixedInstanceAttributeOnInstance(this, true);

    const PLMLinkFacade spec = NUQPrdSRServices::CreateSR(this, path, NUQPrdPositioningSpecConstants::SR_POSSPEC_PATH);
    if (!spec) return E_UNEXPECTED;
    Announce(ReadPositioningSpecTargetId(spec), State::Absent, State::Present);
    return S_OK;
  }

  NUQOmxArray<PrdComponentOrId> GetPositioningSpecTargets() const override {
    NUQOmxArray<PrdComponentOrId> targets;
    for (const PLMLinkFacade& spec : GetPositioningSpecs(this)) {
      // Specifications whose target cannot be read are left out, so the list can be empty while
      // HasPositioningSpec answers true.
      if (std::optional<PrdComponentOrId> target = ReadPositioningSpecTarget(spec)) targets.Append(std::move(*target));
    }
    return targets;
  }

  HRESULT RemovePositioningSpec(const NUQIPLMNavEntity_var& target) override {
    if (!target) return E_INVALIDARG;
    const PLMLinkFacade spec = FindSpec(target);
    if (!spec) return S_OK;

    // The identifier comes from the relation, so it has to be read before the relation is broken.
    const NUQPLMID_Simple id = ReadPositioningSpecTargetId(spec);
    NUQ_RETURN_IF_FAILED(spec.Break());
    Announce(id, State::Present, State::Absent);

    // The last specification frees the instance, whoever fixed it.
    if (!IsReferenceExtPos(GetReferenceOfInstance(Instance(this))) && !HasPositioningSpec()) {
      // The specification is gone even if the instance cannot be freed.
      std::ignore = NUQPLMBasicStructureServices::SetIsFixedInstanceAttributeOnInstance(this, false);
    }
    return S_OK;
  }

 private:
  using State = NUQPrdPositioningSpecEvent::NUQPrdPosSpecEventModificationType;

  // Gives the first specification whose target equals the given one, or an empty link.
  PLMLinkFacade FindSpec(const NUQIPLMNavEntity_var& target) const {
    for (const PLMLinkFacade& spec : GetPositioningSpecs(this)) {
      if (ReadLoadedPositioningSpecTarget(spec) == target) return spec;
    }
    return {};
  }

  void Announce(const NUQPLMID_Simple& target, State before, State after) const {
    // The announcement is a notice; the change is made.
    std::ignore = NUQPLMPrivateEventServices::LogProductMessageEvent(
        GetImpl(), NUQMake<NUQPrdPositioningSpecEvent>(before, target).Get(),
        NUQMake<NUQPrdPositioningSpecEvent>(after, target).Get());
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPositioningSpecTarget_Inst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPrdPositioningSpecTarget, NUQEPrdPositioningSpecTarget_Inst);
