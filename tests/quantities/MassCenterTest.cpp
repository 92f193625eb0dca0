/*
 * Tests the mass center of an instance, which is stored as a list of three lengths in an
 * extension. The tests write and read it as a point, then look at the extension directly to check
 * the stored form and to set up incomplete data.
 */
#include "Extensions.h"
#include "NUQIInstanceDelegation.h"
#include "QuantityTest.h"

namespace {

class MassCenter : public QuantityTest {
 protected:
  const NUQIPrdContinuousQuantitySpec_var coat = AddQuantityOf(paint);
  // Starting values that a failed read must leave unchanged.
  NUQIPrdContinuousQuantitySpec::Point center{9, 9, 9};
};

TEST_F(MassCenter, IsThreeLengthsThatEachWriteReplaces) {
  EXPECT_EQ(coat->SetMassCenter({4, 5, 6}), S_OK);
  // The second write has to replace the list and not append to it, or the read would not give
  // exactly these three numbers.
  EXPECT_EQ(coat->SetMassCenter({1, -2, 3}), S_OK);
  EXPECT_TRUE(coat->HasMassCenter());
  EXPECT_EQ(coat->GetMassCenter(center), S_OK);
  EXPECT_THAT(center, ElementsAre(1, -2, 3));

  const NUQIInstanceDelegation_var extension = Extend(coat, NUQTypeName::kMassCenterExtension);
  const NUQIHyxParm_var list = extension->GetValue(NUQAttr::kMassCenter);
  EXPECT_EQ(list->Name(), "V_ContQuantity_MassCenter");
  EXPECT_EQ(list->AsList()->Last()->Type()->Name(), "LENGTH");
  EXPECT_EQ(extension->SetValue(NUQAttr::kMassCenter, nullptr), E_FAIL);
}

TEST_F(MassCenter, NeitherAReadNorARefusedWriteCreatesOne) {
  const NUQIValue_var length = DimensionParameter("LENGTH", 1);
  EXPECT_EQ(coat->GetMassCenter(center), E_FAIL);
  // One missing coordinate refuses the whole point, and it must do so before a mass center is
  // created.
  EXPECT_EQ(coat->SetMassCenterValues(length.Get(), nullptr, length.Get()), E_INVALIDARG);
  EXPECT_FALSE(coat->HasMassCenter());
}

TEST_F(MassCenter, AnIncompleteOneIsNotRead) {
  // First the extension exists without coordinates, then with two of three. Neither counts as a
  // point.
  const Object extension = Extend(coat, NUQTypeName::kMassCenterExtension);
  EXPECT_EQ(coat->GetMassCenter(center), E_FAIL);
  Store(extension, NUQAttr::kMassCenter, NUQOmxAny::CreateList({1.0, 2.0}));
  EXPECT_EQ(coat->GetMassCenter(center), E_FAIL);
  EXPECT_THAT(center, ElementsAre(9, 9, 9));
}

}  // namespace
