/*
 * Checks which added or replaced children are fixed in place, and which changes the positioning
 * rules still refuse while an axis system operation is in progress.
 */
#include "NUQIPLMPrivateAxisSystem.h"
#include "NUQIPLMProducts.h"
#include "PositioningTest.h"

namespace {

using PositionedChildren = PositioningTest;

TEST_F(PositionedChildren, OnlyALogicalNodeUnderAnotherIsFixedWhenAddedOrReplaced) {
  const NUQIPLMProducts_var instance = Add(car, doorNode);
  EXPECT_TRUE(IsFixed(instance));
  EXPECT_FALSE(IsFixed(bolt));

  // Cleared first, so that the true read below can only come from the replacement.
  Store(instance, NUQAttr::kIsFixedInstance, false);
  const NUQIPLMProducts_var roofNode = LogicalNode({roof});
  NUQIPLMProducts_var replaced;
  ASSERT_EQ(As<NUQIPLMProducts>(car)->ReplaceProduct(instance.Get(), roofNode.Get(), false, replaced.Out()), S_OK);
  EXPECT_TRUE(IsFixed(instance));
}

TEST_F(PositionedChildren, AnAxisSystemOperationSuspendsTheRulesExceptInRemoveProduct) {
  Add(car, doorNode);
  const Object shell = Shell();
  Add(shell, elsewhere);
  EXPECT_THAT(TryAdd(shell, roof), IsRefusedWith("ProductERR_3015"));
  EXPECT_EQ(TryDelete(doorInBody), E_FAIL);

  // Set on the shell and on the body, the two fathers that are changed below.
  As<NUQIPLMPrivateAxisSystem>(shell)->SetAxisSystemOperationInProgress();
  As<NUQIPLMPrivateAxisSystem>(body)->SetAxisSystemOperationInProgress();
  EXPECT_EQ(TryAdd(shell, roof), S_OK);
  EXPECT_EQ(TryRemove(body, doorInBody), E_FAIL);
  EXPECT_EQ(TryDelete(doorInBody), S_OK);
}

}  // namespace
