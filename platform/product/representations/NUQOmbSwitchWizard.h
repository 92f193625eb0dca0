#pragma once

#include <functional>
#include <utility>

#include "NUQOmiSwitchOperation.h"

/// Holds back a run in which switches were refused, and proposes to go on with the others.
class NUQOmbSwitchWizard {
 public:
  /// For the engine: `proposal` carries out the accepted switches.
  void Propose(NUQListPtrNUQOmiSwitchOperation refused, std::function<HRESULT()> proposal) {
    refused_ = std::move(refused);
    proposal_ = std::move(proposal);
  }

  /// Appends.
  void RetrieveRefusedSwitch(NUQListPtrNUQOmiSwitchOperation& refused) const { refused.AppendAll(refused_); }

  /// Accepts the proposal, which the engine executes at once. E_FAIL when none is pending.
  HRESULT ApplyProposedModeAtNextExecute() { return proposal_ ? std::exchange(proposal_, nullptr)() : E_FAIL; }

 private:
  NUQListPtrNUQOmiSwitchOperation refused_;
  std::function<HRESULT()> proposal_;
};
