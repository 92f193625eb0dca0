#include "NUQIVariabilityExpositionRootAdapter.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// Shows every product reference to the configuration as a root called "Product".
class NUQEPrdVariabilityExposition final : public NUQIVariabilityExpositionRootAdapter {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQIVariabilityExpositionRootAdapter;

  bool IsExposed() const override { return true; }
  NUQUnicodeString GetExpositionName() const override { return "Product"; }
};
NUQ_DEFINE_EXTENSION(NUQEPrdVariabilityExposition, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIVariabilityExposition, NUQEPrdVariabilityExposition);
