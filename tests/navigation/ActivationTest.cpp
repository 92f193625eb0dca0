/*
 * Checks that the activation switches are settled by their first answers outside the test
 * environment, and that with RUV_TKX_IN defined from the start the environment variables are
 * heeded.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "NUQPrdActivation.h"
#include "OwnProcess.h"

using namespace NUQPrdActivation;

namespace {

constexpr const char* kDeformability = "PRD_INTEGRITY_RULES_FOR_DEFORMABILITY";
constexpr const char* kOrganizationalNode = "PRD_INTEGRITY_RULES_FOR_VDRP_ORGANIZATIONAL_NODE";

}  // namespace

TEST(Activation, KeepsItsFirstAnswersOutsideTheTestEnvironment) {
  IN_OWN_PROCESS("MultiTechnoRep=1", "PRD_INTEGRITY_RULES_FOR_DEFORMABILITY=00");
  EXPECT_FALSE(IsMultiTechnoRepAllowed());
  EXPECT_TRUE(IsDeformabilityEnsuredByIntegrityRules());
  EXPECT_TRUE(IsOrganizationalNodeConcernedByIntegrityRules());

  // The answers could now turn over if the variables were read again; the last argument lets
  // setenv replace the value 00 that is already there.
  setenv(kDeformability, "0", 1);
  setenv(kOrganizationalNode, "0", 1);
  setenv("RUV_TKX_IN", "1", 1);
  EXPECT_FALSE(IsMultiTechnoRepAllowed());
  EXPECT_TRUE(IsDeformabilityEnsuredByIntegrityRules());
  EXPECT_TRUE(IsOrganizationalNodeConcernedByIntegrityRules());
}

TEST(Activation, ReadsTheOrganizationalSwitchAgainInTheTestEnvironment) {
  IN_OWN_PROCESS("RUV_TKX_IN=", "MultiTechnoRep=1", "PRD_INTEGRITY_RULES_FOR_DEFORMABILITY=0");
  EXPECT_TRUE(IsMultiTechnoRepAllowed());
  EXPECT_FALSE(IsDeformabilityEnsuredByIntegrityRules());
  EXPECT_TRUE(IsOrganizationalNodeConcernedByIntegrityRules());

  // The switch has already answered true, so it takes a second reading to turn it.
  setenv(kOrganizationalNode, "0", 1);
  EXPECT_FALSE(IsOrganizationalNodeConcernedByIntegrityRules());
}
