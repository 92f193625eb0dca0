#include <optional>

#include "NUQDiagnostics.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdWorkMode.h"
#include "NUQIPsiRepRefRetrieveMode.h"
#include "NUQLateTypeNames.h"
#include "NUQObject.h"
#include "NUQOmbSwitchSessionService.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMSessionToolBox.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQRegistration.h"
#include "NUQWalk.h"

namespace {

using Mode = NUQIPrdWorkMode::RepMode;
using Operations = NUQListPtrNUQOmiSwitchOperation;
using Rules = NUQOmbLoadingModeRuleSet::PredifinedLoadMode;

bool IsKnown(Mode mode) { return mode >= Mode::PLM && mode <= Mode::Visualization2; }

Mode ModeNamed(std::string_view name) {
  if (name == "VisuMode" || name == "ProdMode") return Mode::Visualization;
  return name == "BRepMode" ? Mode::BRep : Mode::Edit;
}

NUQOmbLoadingModeRuleSet RulesFor(Mode mode) {
  constexpr Rules kRulesByMode[] = {Rules::PLM,  Rules::Visualization, Rules::BRep,
                                    Rules::Edit, Rules::VisuRep,       Rules::Visualization2};
  NUQOmbLoadingModeRuleSet rules;
  rules.ApplyPredefinedRules(IsKnown(mode) ? kRulesByMode[static_cast<int>(mode)] : Rules::PLM);
  return rules;
}

/// The instance of a legacy product may lead to an object that only stands for the reference, hence the second step.
NUQIPrdObject_var ReferenceBehind(const NUQIPrdObject_var& product) {
  const NUQIPrdObject_var instantiated = product && !product->IsReference() ? product->ReferenceObject() : nullptr;
  return ReferenceObjectOf(instantiated ? instantiated : product);
}

HRESULT FindRepresentation(const NUQIPrdObject_var& product, std::string_view instanceName,
                           NUQBaseUnknown_var& representation) {
  const NUQIPLMRepInstances_var instances = ReferenceBehind(product);
  if (!instances) return E_FAIL;
  NUQBaseUnknown_var found;
  NUQ_RETURN_IF_FAILED(instances->GetRepInstanceByName(instanceName, found.Out(), NUQIPrdObject::ClassId()));
  const NUQIPrdObject_var instance = found;
  return instance ? instance->GetReferenceObject(representation.Out(), NUQIPsiRepresentationReference::ClassId())
                  : E_FAIL;
}

/// Writes `mode` only when one of the known modes has been read.
HRESULT ReadMode(const NUQIPsiRepresentationReference_var& representation, std::optional<Mode>& mode) {
  if (!representation) return E_FAIL;
  const NUQIPsiRepRefRetrieveMode_var service = NUQMake<NUQObject>(kRepRefRetrieveModeLateType);
  if (!service) {
    NUQSysCheckFailureSimple("!!hRepRefRetrieveMode");
    return E_FAIL;
  }
  Mode retrieved{};
  const HRESULT result = service->RetrieveMode(representation, retrieved);
  if (SUCCEEDED(result) && IsKnown(retrieved)) mode = retrieved;
  return result;
}

/// S_FALSE when the reference has no representation instance.
HRESULT CollectOwn(const NUQIPLMRepInstances_var& reference, NUQIOmiSwitchEngine& engine) {
  if (!reference) return E_FAIL;
  int count = 0;
  // `Count` fails when there is none, so only the number tells.
  std::ignore = reference->Count(count);
  if (count == 0) return S_FALSE;
  for (const NUQBaseUnknown_var& instance : reference->ListAll()) {
    const auto representation = ReferenceObjectOf<NUQIPsiRepresentationReference>(instance);
    if (SUCCEEDED(NUQPLMSessionToolBox::IsRemotePersistencyEnabler(representation.Get()))) {
      // A representation that cannot switch keeps its mode, which the report of the switch lists.
      std::ignore = engine.AddRepReference(representation);
    }
  }
  return S_OK;
}

void AppendChildReferences(const NUQIPLMProducts& reference, std::vector<NUQIPLMProducts_var>& references) {
  NUQIPrdIterator_var children;
  if (FAILED(reference.Iterator(children.Out(), NUQIPrdObject::ClassId())) || !children) return;
  for (const NUQBaseUnknown_var& child : children->TakeRest()) {
    NUQIPLMProducts_var childReference;
    // A child without a reference is skipped, which the next line tests.
    std::ignore = NUQPLMBasicStructureServices::GetProductReference(child, childReference);
    if (childReference) references.push_back(std::move(childReference));
  }
}

/// S_OK when any of the references has a representation instance; else what the root gives by itself.
HRESULT Collect(const NUQIPLMProducts_var& root, bool recursive, NUQIOmiSwitchEngine& engine) {
  if (!root) return E_FAIL;
  HRESULT result = E_FAIL;
  NUQWalk<NUQIPLMProducts_var>().Run(root, [&](const NUQIPLMProducts_var& reference, auto& next) {
    const HRESULT own = CollectOwn(reference, engine);
    if (own == S_OK || reference == root) result = own;
    if (recursive) AppendChildReferences(*reference, next);
    return NUQWalkStep::Descend;
  });
  return result;
}

HRESULT RunWithWizard(NUQIOmiSwitchEngine& engine, Operations& refused) {
  NUQOmbSwitchWizard wizard;
  const HRESULT result = engine.RunWithWizard(wizard);
  if (result != S_FALSE) return result;
  wizard.RetrieveRefusedSwitch(refused);
  return wizard.ApplyProposedModeAtNextExecute();
}

/// The error of one among several operations would be taken for the whole story, so only a lone one is raised.
HRESULT ReportSetbacks(const Operations& refused, const Operations& failed) {
  const bool isLone = refused.Size() + failed.Size() == 1;
  const Operations& blamed = refused.IsEmpty() ? failed : refused;
  return NUQError::GetReturn(NUQReturnKind::Failure, isLone ? blamed.First()->GetAssociatedError() : nullptr);
}

}  // namespace

/// Sets and reads the loading modes of a product's representations.
class NUQEPrdWorkMode final : public NUQIPrdWorkMode {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetWorkModeByName(std::string_view modeName) override {
    return SetWorkMode(ModeNamed(modeName), /*recursive=*/true);
  }

  HRESULT SetRepInstanceWorkMode(Mode mode, std::string_view repInstanceName) override {
    NUQBaseUnknown_var representation;
    if (FAILED(FindRepresentation(this, repInstanceName, representation))) return E_FAIL;
    const NUQIPsiRepresentationLoadMode_var loadMode = representation;
    return loadMode ? loadMode->SetLoadMode(IsKnown(mode) ? mode : Mode::PLM) : E_FAIL;
  }

  HRESULT SetWorkMode(Mode mode, bool recursive) override {
    const NUQIPrdObject_var reference = ReferenceBehind(this);
    if (!reference) return E_FAIL;
    NUQIOmiSwitchEngine_var engine;
    NUQ_RETURN_IF_FAILED(NUQOmbSwitchSessionService::CreateSwitchEngine(engine));
    if (!engine) return E_FAIL;
    NUQ_RETURN_IF_FAILED(engine->SetRules(RulesFor(mode)));
    if (const HRESULT collected = Collect(reference, recursive, *engine); collected != S_OK) return collected;

    Operations refused;
    Operations failed;
    HRESULT result = mode == Mode::Visualization2 ? RunWithWizard(*engine, refused) : engine->Run(refused);
    if (result == S_OK) result = engine->ListFailedOperations(failed);
    return refused.IsEmpty() && failed.IsEmpty() ? result : ReportSetbacks(refused, failed);
  }

  HRESULT GetRepInstanceWorkMode(Mode& mode, std::string_view repInstanceName) const override {
    NUQBaseUnknown_var representation;
    NUQ_RETURN_IF_FAILED(FindRepresentation(this, repInstanceName, representation));
    std::optional<Mode> read;
    const HRESULT result = ReadMode(representation, read);
    if (read) mode = *read;
    return result;
  }

  HRESULT ListRepWorkModes(NUQListOfRepMode& modes) const override {
    const NUQIPLMRepInstances_var instances = NUQIPLMProducts_var(ReferenceBehind(this));
    if (!instances) return E_FAIL;
    int count = 0;
    // `Count` fails when there is none, so only the number tells.
    std::ignore = instances->Count(count);
    if (count == 0) return S_FALSE;
    for (const NUQBaseUnknown_var& instance : instances->ListAll()) {
      std::optional<Mode> mode;
      // A mode that cannot be read is left out, which the next line tests.
      std::ignore = ReadMode(ReferenceObjectOf(instance), mode);
      if (mode) modes.Append(*mode);
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdWorkMode, ClassKind::Stateless, "ASMPRODUCT", NUQLateType::kReference,
                     NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPrdWorkMode, NUQEPrdWorkMode);
