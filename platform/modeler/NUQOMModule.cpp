#include "NUQOMModule.h"

#include <utility>

#include "NUQDiagnostics.h"
#include "NUQRegistration.h"

namespace {

constinit const NUQOMModule* lastLoaded = nullptr;

}  // namespace

NUQOMModule::NUQOMModule(std::string_view framework, const NUQOMModuleInfo& info) : framework_(framework), info_(info) {
  for (const NUQFillFunction fill : FillFunctions()) {
    if (const NUQFillDictionary::Verdict verdict = fill(); !verdict) {
      NUQOmx::LogError(NUQSeverity::DamagedData, "OMRegistrationConflict",
                       NUQString(framework) + ": " + NUQFillDictionary::Describe(verdict), verdict.where);
    }
  }
  const qzl::internal::om_guard guard;
  previous_ = std::exchange(lastLoaded, this);
}

const NUQOMModule* NUQOMModule::Find(std::string_view framework) {
  const qzl::internal::om_guard guard;
  const NUQOMModule* module = lastLoaded;
  while (module && module->framework_ != framework) module = module->previous_;
  return module;
}

NUQ_DEFINE_MODULE;
