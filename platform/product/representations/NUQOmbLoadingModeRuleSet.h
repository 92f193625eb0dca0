/*
 * Holds one predefined rule, PLM until another is applied, and translates it into the load mode to
 * aim at.
 */
#pragma once

#include "PLMIRepresentationLoadMode.h"

/// Tells a switch engine into which mode representations are to go.
class NUQOmbLoadingModeRuleSet {
 public:
  enum class PredifinedLoadMode { PLM = 0, Visualization = 1, Visualization2 = 2, VisuRep = 3, BRep = 4, Edit = 5 };

  void ApplyPredefinedRules(PredifinedLoadMode rules) { rules_ = rules; }

  PLMRepLoadMode GetTargetMode() const {
    using Mode = PLMRepLoadMode;
    // Indexed by the enumerator's value, so the order must follow `PredifinedLoadMode`: `BRep` is
    // 4 and picks the fifth entry.
    constexpr Mode kModeByRules[] = {Mode::PLM,     Mode::Visualization, Mode::Visualization2,
                                     Mode::VisuRep, Mode::BRep,          Mode::Edit};
    const auto index = static_cast<std::size_t>(rules_);
    // A negative value wraps to a huge index and also ends as PLM.
    return index < std::size(kModeByRules) ? kModeByRules[index] : Mode::PLM;
  }

 private:
  PredifinedLoadMode rules_ = PredifinedLoadMode::PLM;
};
