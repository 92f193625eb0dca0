/*
 * Checks how positions are stored, combined and protected against moves. A product of
 * transformations applies its right factor first, so the absolute position of something inside a
 * context is the context's position times its own. The Freezing tests add business rules that are
 * asked before the fixed state of leftDoor changes; a rule refuses by returning false, and the
 * reason reaches the caller through the current error.
 */
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"
#include "NUQIBRExecutionServices.h"
#include "NUQIMovable.h"
#include "NUQINavigationMovable.h"
#include "NUQIPLMNavEntityPosition.h"
#include "NUQObject.h"
#include "NUQOccurrence.h"
#include "NavigationTest.h"
#include "PLMIFreeze3DPositionedObject.h"

using Moving = CarTest;

namespace {

const NUQMathTransformation kQuarterTurn(NUQMath3x3Matrix{{0, -1, 0, 1, 0, 0, 0, 0, 1}}, {});

NUQMathTransformation PositionOf(const Object& object) {
  NUQMathTransformation position;
  EXPECT_EQ(As<NUQIPLMNavEntityPosition>(object)->GetAbsPosition(position), S_OK);
  return position;
}

class Freezing : public CarTest {
 protected:
  static void AddRule(NUQBusinessRule rule, std::string_view type = NUQTypeName::kInstance) {
    ASSERT_EQ(NUQBRGlobalFunctions::GetBRExecutionServicesLevel1()->AddRule(
                  "InstanceFixityModificationCheck", NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(type),
                  std::move(rule)),
              S_OK);
  }

  // Puts the reason into the context under Message and returns false, so that a rule can end with
  // this call.
  static bool Refuse(NUQIDynamicAttributes& context, std::string_view message) {
    EXPECT_EQ(context.AddAttribute("Message", NUQParmDictionary::StringType(),
                                   NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString("Message", message)),
              S_OK);
    return false;
  }

  /// The id of the current error, then its parameters.
  static std::vector<std::string> Refusal(HRESULT result) {
    // Read even after a success, which empties the current error and keeps it from being taken for
    // a later call's.
    const NUQErrorPtr error = NUQError::NUQGetLastError();
    if (SUCCEEDED(result) || !error) return {};
    std::vector<std::string> texts{error->GetMsgId()};
    for (const NUQUnicodeString& parameter : error->GetNLSDiagnosticParams()) texts.push_back(parameter.Utf8());
    return texts;
  }

  bool IsFrozen() const {
    bool isFrozen = false;
    EXPECT_EQ(freeze->Is3DPositionedObjectFrozen(isFrozen), S_OK);
    return isFrozen;
  }

  // The base class is built before this member, so leftDoor is there when its interface is asked
  // for.
  const PLMIFreeze3DPositionedObject_var freeze = leftDoor;
};

}  // namespace

TEST_F(Moving, StoresTheRotationRowByRowThenTheTranslation) {
  const NUQMathTransformation position = Translation(1, 2, 3) * kQuarterTurn;
  EXPECT_THAT(PositionOf(leftDoor), IsAt({}));
  ASSERT_EQ(As<NUQIMovable>(leftDoor)->SetAbsPosition(position), S_OK);

  EXPECT_THAT(As<NUQIMovable>(leftDoor)->GetPosition(), IsAt(position));
  EXPECT_THAT(PositionOf(leftDoor), IsAt(position));
  // Items are numbered from 1 with the rotation first: item 2 is the -1 of the first row, where
  // storing by columns would put 1, and item 12 is the z translation, 3.
  EXPECT_EQ(Stored(leftDoor, "V_matrix_2"), NUQOmxAny(-1.0));
  EXPECT_EQ(Stored(leftDoor, "V_matrix_12"), NUQOmxAny(3.0));
  EXPECT_THAT(recorder.Actions(), ElementsAre(Action::Move));
}

TEST_F(Moving, WorksInTheFrameOfAContext) {
  Place(leftDoor, Translation(10, 0, 0) * kQuarterTurn);
  const NUQIMovable_var movable = carBolt;
  ASSERT_EQ(movable->SetPosition(Translation(1, 0, 0), leftDoor), S_OK);
  ASSERT_EQ(movable->ApplyTransformation(Translation(2, 0, 0), leftDoor), S_OK);
  EXPECT_THAT(movable->GetPosition(leftDoor), IsAt(Translation(3, 0, 0)));
  // The bolt stands 3 along x in the door's frame; the quarter turn takes that to 3 along y, and
  // the door's own 10 gives (10, 3, 0).
  EXPECT_THAT(PositionOf(carBolt), IsAt(Translation(10, 3, 0) * kQuarterTurn));

  // Without a context the shift is along the axes of car, so x goes from 10 to 12.
  ASSERT_EQ(movable->ApplyTransformation(Translation(2, 0, 0)), S_OK);
  EXPECT_THAT(movable->GetPosition(car), IsAt(Translation(12, 3, 0) * kQuarterTurn));
}

TEST_F(Moving, AnOccurrenceStandsWhereItsInstancesPutIt) {
  Place(leftDoor, Translation(10, 0, 0) * kQuarterTurn);
  Place(doorBolt, Translation(1, 0, 0));
  const Object occurrence = NUQOccurrence::CreateRoot(NUQEntity::Of(car.Get()))
                                .Child(NUQEntity::From(leftDoor.Get()))
                                ->Child(NUQEntity::From(doorBolt.Get()));
  NUQMathTransformation own;
  EXPECT_EQ(As<NUQIPLMNavEntityPosition>(occurrence)->GetPosition(own), S_OK);
  EXPECT_THAT(own, IsAt(Translation(1, 0, 0)));
  // The 1 along x of doorBolt is turned to y by leftDoor and added to its 10, giving (10, 1, 0).
  EXPECT_THAT(PositionOf(occurrence), IsAt(Translation(10, 1, 0) * kQuarterTurn));
}

TEST_F(Moving, IsRefusedToWhatHasNoPosition) {
  // Starts as something other than the identity, so that the identity found after reading car must
  // have been written by that call.
  NUQMathTransformation position = kQuarterTurn;
  EXPECT_EQ(As<NUQINavigationMovable>(NUQMake<NUQObject>("NUQImmObject"))->GetAbsPosition(position), E_FAIL);
  EXPECT_EQ(As<NUQIMovable>(car)->SetAbsPosition(position), E_FAIL);
  EXPECT_EQ(As<NUQIMovable>(car)->GetAbsPosition(position), S_OK);
  EXPECT_THAT(position, IsAt({}));

  ASSERT_EQ(TryDelete(leftDoor), S_OK);
  EXPECT_EQ(As<NUQIMovable>(leftDoor)->SetAbsPosition(position), E_FAIL);
  EXPECT_EQ(As<NUQIMovable>(leftDoor)->GetAbsPosition(position), E_FAIL);
  EXPECT_EQ(As<PLMIFreeze3DPositionedObject>(leftDoor)->Freeze3DPositionedObject(), E_FAIL);
}

TEST_F(Freezing, RefusesEveryMoveUntilItIsUndone) {
  const NUQIMovable_var movable = leftDoor;
  Place(leftDoor, Translation(1, 2, 3));
  ASSERT_EQ(freeze->Freeze3DPositionedObject(), S_OK);
  EXPECT_EQ(movable->SetAbsPosition(kQuarterTurn), E_FAIL);
  EXPECT_EQ(movable->SetPosition(kQuarterTurn), E_FAIL);
  EXPECT_EQ(movable->ApplyTransformation(kQuarterTurn), E_FAIL);
  EXPECT_THAT(PositionOf(leftDoor), IsAt(Translation(1, 2, 3)));

  ASSERT_EQ(freeze->UnFreeze3DPositionedObject(), S_OK);
  EXPECT_EQ(movable->SetAbsPosition(kQuarterTurn), S_OK);
}

TEST_F(Freezing, AsksTheRulesAboutRealChangesOnly) {
  std::vector<bool> asked;
  // Allows freezing and refuses unfreezing with a reason, noting the requested state in asked.
  AddRule([&](NUQIInstance& instance, NUQIDynamicAttributes& context) {
    EXPECT_EQ(leftDoor, &instance);
    asked.push_back(context.GetValue("FixStatusToSet")->AsBoolean());
    return asked.back() || Refuse(context, "locked");
  });
  // This rule belongs to another type and must not be asked; it would refuse the freeze below.
  AddRule([](auto&, auto&) { return false; }, NUQTypeName::kContinuousQuantityInstance);

  EXPECT_EQ(freeze->UnFreeze3DPositionedObject(), S_OK);
  EXPECT_EQ(freeze->Freeze3DPositionedObject(), S_OK);
  EXPECT_EQ(freeze->Freeze3DPositionedObject(), S_OK);
  EXPECT_THAT(Refusal(freeze->UnFreeze3DPositionedObject()), ElementsAre("ProductERR_2501", "locked"));
  EXPECT_TRUE(IsFrozen());
  // Unfreezing what is free and freezing what is frozen change nothing, so of the four calls two
  // reach the rule.
  EXPECT_THAT(asked, ElementsAre(true, false));
}

TEST_F(Freezing, LetsARuleThatRunsOutOfMemoryThrowToTheCaller) {
  // std::bad_alloc passes through to the caller, unlike the std::runtime_error in the next test,
  // which is turned into an error.
  AddRule([](auto&, auto&) -> bool { throw std::bad_alloc(); });
  EXPECT_THROW(std::ignore = freeze->Freeze3DPositionedObject(), std::bad_alloc);
  EXPECT_FALSE(IsFrozen());
}

TEST_F(Freezing, ReportsARuleThatGivesNoReasonOrCannotRun) {
  NUQBusinessRule rule = [](auto&, auto&) { return false; };
  // Registered once and calling rule by reference, so assigning to rule below replaces the
  // behaviour without adding a second rule.
  AddRule([&](auto& instance, auto& context) { return rule(instance, context); });
  EXPECT_THAT(Refusal(freeze->Freeze3DPositionedObject()), ElementsAre("ProductERR_2501", "N/A"));

  rule = [](auto&, auto& context) { return Refuse(context, ""); };
  EXPECT_THAT(Refusal(freeze->Freeze3DPositionedObject()), ElementsAre("ProductERR_2501"));

  // A rule that throws is reported under another id than one that refuses, with the exception's
  // text as parameter.
  rule = [](auto&, auto&) -> bool { throw std::runtime_error("syntax error"); };
  EXPECT_THAT(Refusal(freeze->Freeze3DPositionedObject()), ElementsAre("ProductERR_2500", "syntax error"));
  EXPECT_FALSE(IsFrozen());
}
