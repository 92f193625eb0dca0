/*
 * Answers feature switches, all but one of them from environment variables. Answers are kept from
 * the first call on, except that the organizational node switch is read anew at each call in a
 * test environment.
 */
#include "NUQPrdActivation.h"

#include <string_view>

#include "NUQGetEnv.h"
#include "NUQPrdTestEnvironment.h"

namespace {

// An unset variable holds no value, so `!Holds(name, "0")` is on by default and `Holds(name, "1")`
// is off by default.
bool Holds(const char* variable, std::string_view value) {
  const char* actual = NUQGetEnv(variable);
  return actual && actual == value;
}

/// Unlike `NUQPrdIsTestEnvironment` it sees a variable that was set after the module was loaded.
bool IsTestEnvironmentNow() { return NUQGetEnv(kTestEnvironmentVariable) != nullptr; }

}  // namespace

bool NUQPrdActivation::IsAddProductAddingVDPPositioningSpecSRForLogicalNode() { return false; }

bool NUQPrdActivation::IsDeformabilityEnsuredByIntegrityRules() {
  static const bool isEnsured = !Holds("PRD_INTEGRITY_RULES_FOR_DEFORMABILITY", "0");
  return isEnsured;
}

bool NUQPrdActivation::IsMultiTechnoRepAllowed() {
  static const bool isAllowed = Holds("MultiTechnoRep", "1") && IsTestEnvironmentNow();
  return isAllowed;
}

bool NUQPrdActivation::IsOrganizationalNodeConcernedByIntegrityRules() {
  const auto read = [] { return !Holds("PRD_INTEGRITY_RULES_FOR_VDRP_ORGANIZATIONAL_NODE", "0"); };
  static const bool firstAnswer = read();
  // Whether this is a test environment is itself settled at the first call.
  static const bool isTestEnvironment = IsTestEnvironmentNow();
  return isTestEnvironment ? read() : firstAnswer;
}
