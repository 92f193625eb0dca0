#include "NUQOmbSwitchSessionService.h"

#include <unordered_set>

#include "NUQOmbRepLoader.h"

namespace {

using Operations = NUQListPtrNUQOmiSwitchOperation;
using Representations = NUQList<PLMIRepresentationLoadMode_var>;

bool IsIn(PLMRepLoadMode mode, const PLMIRepresentationLoadMode& representation) {
  PLMRepLoadMode current{};
  return SUCCEEDED(representation.GetCurrentMode(current)) && current == mode;
}

/// Runs a step of the loader. A failure is appended to `setbacks`, with the error that this very step has recorded.
bool Passes(NUQOmbRepLoader::Step NUQOmbRepLoader::*step, const NUQBaseUnknown& representation, PLMRepLoadMode mode,
            Operations& setbacks) {
  const auto* loader = NUQSession::FindAnnex<NUQOmbRepLoader>();
  if (!loader || !(loader->*step)) return true;
  NUQError::NUQGetLastError();
  if (SUCCEEDED((loader->*step)(*representation.GetImpl(), mode))) return true;
  setbacks.Append(NUQMake<NUQOmiSwitchOperation>(representation.GetImpl(), NUQError::NUQGetLastError()));
  return false;
}

class SwitchEngine final : public NUQIOmiSwitchEngine {
 public:
  HRESULT SetRules(const NUQOmbLoadingModeRuleSet& rules) override {
    mode_ = rules.GetTargetMode();
    return S_OK;
  }

  HRESULT AddRepReference(const NUQBaseUnknown_var& object) override {
    const PLMIRepresentationLoadMode_var representation = object;
    if (!representation) return E_INVALIDARG;
    if (!added_.insert(representation.GetImpl()).second) return S_FALSE;
    pending_.Append(representation);
    return S_OK;
  }

  HRESULT RunWithWizard(NUQOmbSwitchWizard& wizard) override {
    Operations refused;
    const Representations accepted = TakeAccepted(refused);
    if (refused.IsEmpty()) return Switch(accepted, mode_);
    wizard.Propose(std::move(refused), [engine = NUQOmxSR<SwitchEngine>(this), accepted, mode = mode_] {
      return engine->Switch(accepted, mode);
    });
    return S_FALSE;
  }

  HRESULT Run(Operations& refused) override { return Switch(TakeAccepted(refused), mode_); }

  HRESULT ListFailedOperations(Operations& failed) const override {
    failed.AppendAll(failed_);
    return S_OK;
  }

 private:
  Representations TakeAccepted(Operations& refused) {
    added_.clear();
    Representations accepted;
    for (const auto& representation : std::exchange(pending_, {})) {
      if (IsIn(mode_, *representation)) continue;
      if (Passes(&NUQOmbRepLoader::checkSwitch, *representation, mode_, refused)) accepted.Append(representation);
    }
    return accepted;
  }

  HRESULT Switch(const Representations& representations, PLMRepLoadMode mode) {
    for (const auto& representation : representations) {
      if (!Passes(&NUQOmbRepLoader::load, *representation, mode, failed_)) continue;
      if (FAILED(representation->ChangeLoadingMode(mode))) {
        failed_.Append(NUQMake<NUQOmiSwitchOperation>(representation, nullptr));
      }
    }
    return S_OK;
  }

  PLMRepLoadMode mode_ = PLMRepLoadMode::PLM;
  Representations pending_;
  std::unordered_set<const NUQBaseUnknown*> added_;
  Operations failed_;
};

}  // namespace

HRESULT NUQOmbSwitchSessionService::CreateSwitchEngine(NUQIOmiSwitchEngine_var& engine) {
  if (!NUQSession::Current()) return E_FAIL;
  engine = NUQMake<SwitchEngine>();
  return S_OK;
}
