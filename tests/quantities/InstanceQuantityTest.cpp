/*
 * Tests the quantity carried by one instance of a measured material. The magnitude of the
 * reference decides which kinds the instance accepts, and the instance then holds either one
 * number or the as-required mark. Writes are tried as numbers, as knowledge values and through
 * generic attribute access, and the stored attributes are compared where the interface alone would
 * not tell.
 */
#include "NUQIInstance.h"
#include "NUQIInstanceAttributes.h"
#include "NUQIMovable.h"
#include "QuantityTest.h"

namespace {

class InstanceQuantity : public QuantityTest {
 protected:
  const NUQIPrdContinuousQuantitySpec_var coat = AddQuantityOf(paint);
  NUQIValue_var value;
  // A value no accepted quantity can have, so a test can see that a failed read left it alone.
  double number = -1;
};

TEST_F(InstanceQuantity, BeginsNamedAtTheOriginAndWithoutQuantity) {
  EXPECT_EQ(NameOf(coat), "Paint.1");
  // Starts away from the origin, so the result shows that the call really wrote the position.
  NUQMathTransformation position = Translation(1, 2, 3);
  EXPECT_EQ(As<NUQIMovable>(coat)->GetAbsPosition(position), S_OK);
  EXPECT_THAT(position, IsAt({}));
  EXPECT_EQ(coat->GetQuantityKind(), Kind::None);
}

TEST_F(InstanceQuantity, TheMagnitudeOfTheReferenceDecidesWhichKindsApply) {
  // Kinds are listed by ascending code, the order in which the loop collects them. A reference
  // without a magnitude still accepts a length, an area or the mark.
  const std::pair<std::optional<Magnitude>, std::vector<Kind>> cases[] = {
      {std::nullopt, {Kind::Length, Kind::Area, Kind::AsRequired}},
      {Magnitude::Length, {Kind::Length}},
      {Magnitude::Area, {Kind::Area}},
      {Magnitude::Volume, {Kind::Volume}},
      {Magnitude::Mass, {Kind::Mass}}};
  for (const auto& [magnitude, expected] : cases) {
    const Object material = Material("Material");
    if (magnitude) {
      EXPECT_EQ(Measure(material, *magnitude), S_OK);
    }

    std::vector<Kind> accepted;
    for (int code = 0; code <= 6; ++code) {
      const auto kind = static_cast<Kind>(code);
      // A fresh instance for each kind, because a quantity left by an earlier kind would block or
      // alter the next attempt.
      const auto instance = AddQuantityOf(material);
      const HRESULT result = kind == Kind::AsRequired ? instance->SetAsRequired() : instance->SetQuantity(kind, 2);
      if (result != E_FAIL) accepted.push_back(kind);
      EXPECT_EQ(instance->GetQuantityKind(), result == S_OK ? kind : Kind::None);
    }
    EXPECT_EQ(accepted, expected);
  }
}

TEST_F(InstanceQuantity, IsAbsentUntilSetAndNeverNegative) {
  EXPECT_EQ(Measure(paint, Magnitude::Mass), S_OK);
  // S_FALSE tells a kind that applies but has no value yet from a kind that fails. The output
  // keeps its old value.
  EXPECT_EQ(coat->GetQuantity(Kind::Mass, number), S_FALSE);
  EXPECT_EQ(number, -1);

  // Zero is a quantity like others and not a sign of absence.
  EXPECT_EQ(coat->SetQuantity(Kind::Mass, 0.0), S_OK);
  EXPECT_EQ(coat->GetQuantityKind(), Kind::Mass);
  // Cleared so that one recorded change can be matched to the write of 2.5. The three refused
  // writes after it must record nothing.
  recorder.Clear();
  EXPECT_EQ(coat->SetQuantity(Kind::Mass, 2.5), S_OK);
  EXPECT_EQ(coat->SetQuantity(Kind::Mass, -1.0), E_FAIL);
  EXPECT_EQ(coat->SetQuantityValue(Kind::Mass, TextParameter({}, "3").Get()), E_FAIL);
  EXPECT_EQ(coat->SetQuantityValue(Kind::Mass, nullptr), E_FAIL);
  EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyAttributes));

  EXPECT_EQ(coat->GetQuantity(Kind::Mass, number), S_OK);
  EXPECT_EQ(number, 2.5);
  ASSERT_EQ(coat->GetQuantityValue(Kind::Mass, value.Out()), S_OK);
  EXPECT_EQ(value->Type()->Name(), "MASS");
}

TEST_F(InstanceQuantity, KnowledgeMayInitialiseItButNotAssignIt) {
  const NUQIInstance_var view = coat;
  const NUQIValue_var length = DimensionParameter("LENGTH", 9);
  ASSERT_EQ(coat->SetQuantity(Kind::Length, 3), S_OK);
  // Plain assignment is refused through both generic interfaces, so the stored 3 stays.
  // Initialising is allowed even over an existing value and turns it into 9. Other attributes,
  // such as the name, can be assigned.
  EXPECT_EQ(view->SetValue(NUQAttr::kQuantityLength, length), E_FAIL);
  EXPECT_EQ(As<NUQIInstanceAttributes>(coat)->SetValue(NUQAttr::kQuantityLength, length), E_FAIL);
  EXPECT_EQ(view->SetValue(NUQAttr::kQuantityAsRequired, FlagParameter({}, true)), E_FAIL);
  EXPECT_EQ(Stored(coat, NUQAttr::kQuantityLength), 3.0);

  EXPECT_EQ(view->InitializeValue(NUQAttr::kQuantityLength, length), S_OK);
  EXPECT_EQ(Stored(coat, NUQAttr::kQuantityLength), 9.0);
  EXPECT_EQ(view->SetValue(NUQAttr::kExternalId, TextParameter({}, "Primer")), S_OK);
  EXPECT_EQ(NameOf(coat), "Primer");
}

TEST_F(InstanceQuantity, TheAsRequiredMarkExcludesANumberUntilItIsCleared) {
  bool isAsRequired = false;
  // Three answers are possible: S_FALSE while nothing is set, S_OK with the mark, and E_FAIL once
  // a number is there.
  EXPECT_EQ(coat->GetAsRequired(isAsRequired), S_FALSE);
  ASSERT_EQ(coat->SetAsRequired(), S_OK);
  EXPECT_EQ(coat->GetAsRequired(isAsRequired), S_OK);
  EXPECT_TRUE(isAsRequired);
  EXPECT_EQ(coat->SetQuantity(Kind::Length, 3), E_FAIL);
  // The mark has its own methods and cannot be set or read as a quantity, even with a value of the
  // right type.
  EXPECT_EQ(coat->SetQuantity(Kind::AsRequired, 1), E_FAIL);
  EXPECT_EQ(coat->SetQuantityValue(Kind::AsRequired, FlagParameter({}, true).Get()), E_INVALIDARG);
  EXPECT_EQ(coat->GetQuantityValue(Kind::AsRequired, value.Out()), E_INVALIDARG);

  EXPECT_EQ(coat->ClearAsRequired(), S_OK);
  EXPECT_EQ(coat->GetQuantityKind(), Kind::None);
  // The exclusion works both ways: after the length is set, the mark is refused.
  EXPECT_EQ(coat->SetQuantity(Kind::Length, 3), S_OK);
  EXPECT_EQ(coat->SetAsRequired(), E_FAIL);
  EXPECT_EQ(coat->GetAsRequired(isAsRequired), E_FAIL);
}

TEST_F(InstanceQuantity, TwoStoredQuantitiesCountAsNone) {
  // Written straight to the attributes, as the interface does not let two quantities arise.
  // Neither is preferred, so reading and writing fail.
  Store(coat, NUQAttr::kQuantityLength, 1.0);
  Store(coat, NUQAttr::kQuantityArea, 2.0);
  EXPECT_EQ(coat->GetQuantityKind(), Kind::None);
  EXPECT_EQ(coat->GetQuantity(Kind::Length, number), E_FAIL);
  EXPECT_EQ(coat->SetQuantity(Kind::Area, 3), E_FAIL);
}

TEST_F(InstanceQuantity, ARemovedInstanceRefusesWrites) {
  ASSERT_EQ(TryRemove(frame, coat), S_OK);
  // Paint has no magnitude here, so a length would normally be accepted. The failure comes from
  // the removal.
  EXPECT_EQ(coat->SetQuantity(Kind::Length, 3), E_FAIL);
  EXPECT_EQ(coat->SetMassCenter({1, 2, 3}), E_FAIL);
}

}  // namespace
