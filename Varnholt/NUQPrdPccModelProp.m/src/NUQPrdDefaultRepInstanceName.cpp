// The evaluator of "GetDefaultName".

#include "NUQPackagePrdFunctionsLibrary.h"
#include "NUQProductErrorCatalog.h"

void NUQPackagePrdFunctionsLibrary::EvalGetDefaultName(const NUQListValNUQIHyxParm_var&, const NUQIHyxParm_var&,
                                                       NUQHyxContext& context) {
  context.RaiseError({NUQString(NUQProductErrorCatalog), "FunctionUnavailable"});
}
