/*
 * Migrates a batch of overload paths from the legacy store, one at a time. HolderOf turns a path
 * into the matching target, and Migrate runs that target's MigrateLegacyPGP and logs the outcome.
 * A failed path does not stop the batch; it only turns the final result into E_FAIL.
 */
#include "NUQDiagnostics.h"
#include "NUQPrdBasePGPOcc.h"
#include "NUQPrdBasePGPSingleTarget.h"
#include "NUQPrdLogLevel.h"

namespace {

const NUQPrdLogLevel info(nuqprdtrace::pgp::info);
const NUQPrdLogLevel warning(nuqprdtrace::pgp::warning);
const NUQPrdLogLevel error(nuqprdtrace::pgp::error);

std::unique_ptr<NUQPrdInternalPGPTarget> HolderOf(const NUQOmxList<NUQBaseUnknown>& overload) {
  if (overload.IsEmpty()) {
    NUQFatalErrorSimple("size > 0");
    return nullptr;
  }
  if (overload.Size() > 1) return NUQPrdBasePGPOcc::_TryMakePGPPseudoOcc(overload);

  using Single = NUQPrdBasePGPSingleTarget;
  // From here on the list has exactly one element, so the interface it offers decides which target
  // is made.
  if (const NUQIPrdRepInstance_var repInstance = overload.First()) return Single::Make(repInstance.Get());
  if (const NUQIPLMNavReference_var reference = overload.First()) return Single::Make(reference.Get());
  return Single::Make(NUQIPLMNavInstance_var(overload.First()).Get());
}

bool Migrate(const NUQOmxList<NUQBaseUnknown>& overload) {
  const nuqprdtrace::pgp::IndentScopeGuard scope("Migrating one PGP overload", 1);
  const std::unique_ptr<NUQPrdInternalPGPTarget> holder = HolderOf(overload);
  if (!holder) {
    error.Write("Error, the overload path is invalid");
    return false;
  }
  if (FAILED(holder->MigrateLegacyPGP())) {
    error.Write("An error occurred while trying to migrate this PGP overload");
    return false;
  }
  info.Write("Successfully migrated this PGP overload");
  return true;
}

}  // namespace

HRESULT NUQPrdPGP::details::MigrateLegacyPGPOverloads(const std::vector<NUQOmxList<NUQBaseUnknown>>& overloads) {
  const nuqprdtrace::pgp::IndentScopeGuard scope("MigrateLegacyPGPOverloads", 0);
  // An empty batch is only a warning: the loop does nothing and S_OK is returned.
  if (overloads.empty()) warning.Write("Empty input : no overload to migrate..");

  HRESULT result = S_OK;
  for (const auto& overload : overloads) {
    // If the second of three overloads fails, the third is still migrated and the result stays
    // E_FAIL.
    if (!Migrate(overload)) result = E_FAIL;
  }
  return result;
}
