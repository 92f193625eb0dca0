// The evaluators of the package "PRODUCT_Functions".

#include "NUQPrdServicesKnowledge.h"
#include "NUQProductErrorCatalog.h"

namespace {

void RaiseUnavailable(NUQHyxContext& context) {
  context.RaiseError({NUQString(NUQProductErrorCatalog), "FunctionUnavailable"});
}

}  // namespace

void NUQPrdServicesKnowledge::EvalGetEffectivity(const Arguments&, const NUQIHyxParm_var&, NUQHyxContext& context) {
  RaiseUnavailable(context);
}

void NUQPrdServicesKnowledge::EvalSetEffectivity(const Arguments&, const NUQIHyxParm_var&, NUQHyxContext& context) {
  RaiseUnavailable(context);
}

void NUQPrdServicesKnowledge::EvalKeepGraphicalModifications(const Arguments&, const NUQIHyxParm_var&,
                                                             NUQHyxContext& context) {
  RaiseUnavailable(context);
}

void NUQPrdServicesKnowledge::EvalResetTransientGraphicalProperties(const Arguments&, const NUQIHyxParm_var&,
                                                                    NUQHyxContext& context) {
  RaiseUnavailable(context);
}

void NUQPrdServicesKnowledge::EvalResetAllGraphicalProperties(const Arguments&, const NUQIHyxParm_var&,
                                                              NUQHyxContext& context) {
  RaiseUnavailable(context);
}
