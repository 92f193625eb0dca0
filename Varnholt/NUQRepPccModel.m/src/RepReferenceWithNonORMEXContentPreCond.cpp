#include "RepReferenceWithNonORMEXContentPreCond.h"

#include "NUQIPLMNavRepReference.h"

int RepReferenceWithNonORMEXContentPreCond(NUQBaseUnknown* object) {
  const NUQIPLMNavRepReference_var reference = object;
  auto kind = NUQPLMAuthoringStreamDescriptorKind::ORMEX;
  return reference && SUCCEEDED(reference->GetContentKind(kind)) &&
         kind == NUQPLMAuthoringStreamDescriptorKind::NonORMEX;
}
