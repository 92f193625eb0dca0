#pragma once

#include "NUQOmbLoadingModeRuleSet.h"
#include "NUQOmbSwitchWizard.h"
#include "NUQOmiSwitchOperation.h"

/// Switches the loading mode of many representation references together, with the application's `NUQOmbRepLoader`.
///
/// A run takes each representation that was added since the last run once, in order, and passes over those that are in
/// the mode already. Refused and failed switches do not fail it, and leave no error current; their lists are appended
/// to.
class NUQIOmiSwitchEngine : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmiSwitchEngine);

 public:
  virtual HRESULT SetRules(const NUQOmbLoadingModeRuleSet& rules) = 0;
  /// E_INVALIDARG for what has no loading mode; S_FALSE when it has been added already.
  virtual HRESULT AddRepReference(const NUQBaseUnknown_var& representation) = 0;

  /// With a refusal nothing is switched: the answer is S_FALSE, and the wizard has the rest of the run.
  virtual HRESULT RunWithWizard(NUQOmbSwitchWizard& wizard) = 0;
  virtual HRESULT Run(NUQListPtrNUQOmiSwitchOperation& refused) = 0;
  /// Those of all runs so far.
  virtual HRESULT ListFailedOperations(NUQListPtrNUQOmiSwitchOperation& failed) const = 0;
};

using NUQIOmiSwitchEngine_var = NUQHandle<NUQIOmiSwitchEngine>;
