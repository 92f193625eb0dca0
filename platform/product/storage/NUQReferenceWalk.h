#pragma once

#include "NUQEntity.h"
#include "NUQWalk.h"

/// A walk down the stored product structure.
class NUQReferenceWalk : public NUQWalk<const NUQEntity*> {
 public:
  /// Calls `visit(reference)` for `top` and for each loaded reference below it that the walk has not met yet.
  template <class Visit>
  void Descend(const NUQEntity& top, Visit visit) {
    Run(&top, [&](const NUQEntity* reference, std::vector<const NUQEntity*>& next) {
      visit(*reference);
      for (const NUQEntity* instance : reference->Children(NUQPLMCoreType::Instance)) {
        if (instance->Target()) next.push_back(instance->Target());
      }
      return NUQWalkStep::Descend;
    });
  }
};
