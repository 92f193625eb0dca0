/*
 * Tests the magnitude and quantity held by a reference. The magnitude must come first, since it
 * decides the type of the value, and the quantity can then be written and read either as a number
 * or as a knowledge value.
 */
#include "QuantityTest.h"

namespace {

class ReferenceQuantity : public QuantityTest {
 protected:
  const PLMIContinuousQuantityServices_var services = paint;
  // Differs from the Mass expected later, so the read is seen to change it.
  Magnitude magnitude = Magnitude::Length;
  NUQIValue_var value;
  double number = -1;
};

TEST_F(ReferenceQuantity, TheMagnitudeIsGivenOnce) {
  // A code outside the magnitudes is refused and leaves none set, so Mass can still be given.
  // Repeating Mass is harmless, but changing it is not allowed.
  EXPECT_EQ(Measure(paint, static_cast<Magnitude>(4)), E_FAIL);
  EXPECT_EQ(services->GetMagnitudeType(magnitude), E_FAIL);

  EXPECT_EQ(Measure(paint, Magnitude::Mass), S_OK);
  EXPECT_EQ(Measure(paint, Magnitude::Mass), S_OK);
  EXPECT_EQ(Measure(paint, Magnitude::Length), E_FAIL);
  EXPECT_EQ(services->GetMagnitudeType(magnitude), S_OK);
  EXPECT_EQ(magnitude, Magnitude::Mass);
}

TEST_F(ReferenceQuantity, IsOneValueAsANumberAndAsKnowledge) {
  EXPECT_EQ(Measure(paint, Magnitude::Mass), S_OK);
  // Written in one form and read in the other, both ways round, to show that there is a single
  // stored value.
  EXPECT_EQ(services->SetQuantity(DimensionParameter("MASS", 12.5).Get()), S_OK);
  EXPECT_EQ(services->GetQuantity(number), S_OK);
  EXPECT_EQ(number, 12.5);

  EXPECT_EQ(services->SetQuantity(4.0), S_OK);
  ASSERT_EQ(services->GetQuantity(value.Out()), S_OK);
  EXPECT_EQ(value->AsReal(), 4.0);
  EXPECT_EQ(value->Type()->Name(), "MASS");
}

TEST_F(ReferenceQuantity, NeedsAMagnitudeToBeWrittenAndAValueToBeRead) {
  EXPECT_EQ(services->SetQuantity(1.0), E_FAIL);
  EXPECT_EQ(services->SetQuantity(DimensionParameter("MASS", 1).Get()), E_FAIL);
  EXPECT_EQ(services->GetQuantity(value.Out()), E_FAIL);

  // A magnitude alone provides no value: reading still fails and leaves the number at -1.
  EXPECT_EQ(Measure(paint, Magnitude::Volume), S_OK);
  EXPECT_EQ(services->GetQuantity(value.Out()), E_FAIL);
  EXPECT_EQ(services->GetQuantity(number), E_FAIL);
  EXPECT_EQ(number, -1);
}

}  // namespace
