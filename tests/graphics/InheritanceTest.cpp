/*
 * Tests which graphic properties a holder inherits, and from where. The tests store values at
 * several levels, from the reference at the end of a path through its instance to ever longer
 * contexts, and then read what arrives. The later ones also change the structure, by pointing an
 * instance at another reference or making a new version.
 */
#include "GraphicsTest.h"
#include "NUQEntity.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdBasePGPTarget.h"
#include "NUQPrdSRPathServices.h"

namespace {

using enum NUQVisPropertyType;
using GraphicInheritance = GraphicsTest;

TEST_F(GraphicInheritance, TheOutermostContextWins) {
  const std::vector<Path> holders{{pin}, {hingePin}, {topHinge, hingePin}, leftPin};
  for (int level = 0; level < 4; ++level) Set(holders[level], ValuesOf({{Color, level + 1}}));
  // The right pin shares the first three holders but not the fourth, so it gets 3 instead of 4.
  EXPECT_EQ(Inherited(rightPin), ValuesOf({{Color, 3}}));

  // One target serves all these reads, so it must notice each removal: it gives 4, 3, 2, 1 and
  // then nothing.
  const NUQIPrdPGPTarget_var target = Target(leftPin);
  for (int level = 3; level >= 0; --level) {
    EXPECT_EQ(Inherited(target), ValuesOf({{Color, level + 1}}));
    ASSERT_EQ(Target(holders[level])->RemovePersistedPGP({Color}), S_OK);
  }
  EXPECT_EQ(Inherited(target), Values());
  EXPECT_EQ(CountOverrides(leftDoor) + CountOverrides(topHinge), 0);
}

TEST_F(GraphicInheritance, EachPropertyHasItsOwnSourceAndNoneFlowsFromAFather) {
  Set({pin}, ValuesOf({{Color, 1}, {Width, 1}, {Opacity, 1}}));
  Set({topHinge, hingePin}, ValuesOf({{Width, 2}, {Opacity, 2}}));
  Set(leftPin, ValuesOf({{Opacity, 3}}));
  Set({leftDoor}, ValuesOf({{LineType, 9}}));
  Set({leftDoor, topHinge}, ValuesOf({{LineType, 9}}));
  EXPECT_EQ(Inherited(leftPin), ValuesOf({{Color, 1}, {Width, 2}, {Opacity, 3}}));

  Values values;
  // Pick is there beforehand to show that the call adds to the set it is given and does not
  // replace it.
  PGPPropertySet retrieved{Pick};
  EXPECT_EQ(Target(leftPin)->GetInheritedPGP({Width, LineType}, values, retrieved), S_OK);
  EXPECT_EQ(values, ValuesOf({{Width, 2}}));
  EXPECT_EQ(retrieved, PGPPropertySet({Width, Pick}));

  Values pasted;
  EXPECT_EQ(NUQPrdBasePGPTarget::Make(leftPin, nullptr, nullptr)->GetAllInheritedPGPForCCP(pasted), S_OK);
  // The colour from the reference is left out here, while the values from the instance contexts
  // remain.
  EXPECT_EQ(pasted, ValuesOf({{Width, 2}, {Opacity, 3}}));
}

TEST_F(GraphicInheritance, ARepresentationHasContextsButNoReferenceLevel) {
  Set({pin}, ValuesOf({{Color, 1}}));
  Set({pinShape}, ValuesOf({{Width, 4}}));
  Set({topHinge, hingePin, pinShape}, ValuesOf({{Opacity, 9}}));
  EXPECT_EQ(Inherited(Path{leftDoor, topHinge, hingePin, pinShape}), ValuesOf({{Width, 4}, {Opacity, 9}}));
  EXPECT_EQ(Inherited(factory->MakePGPTarget(As<NUQIPLMNavRepInstance>(pinShape))), ValuesOf({{Width, 4}}));
  EXPECT_THAT(Touched(), ElementsAre(pin, pinShape, pinShape));
}

TEST_F(GraphicInheritance, ADuplicateOverrideDoesNotHideTheLevelsBelow) {
  Set(leftPin, ValuesOf({{Color, 4}}));
  // This second relation has the same path but is given no values. It must not end the search at
  // its level: the width from the shorter context still arrives.
  NUQPrdSRServices::CreateSR(leftDoor.Get(), Path{topHinge, hingePin}, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH);
  Set({topHinge, hingePin}, ValuesOf({{Width, 3}}));
  EXPECT_EQ(Inherited(leftPin), ValuesOf({{Color, 4}, {Width, 3}}));
}

TEST_F(GraphicInheritance, OnlyAnInstanceFollowsAReplacement) {
  const Object bolt = Reference("Bolt");
  Set({pin}, ValuesOf({{Color, 1}}));
  Set({bolt}, ValuesOf({{Color, 2}}));
  const NUQIPrdPGPTarget_var instance = factory->MakePGPTarget(As<NUQIPLMNavInstance>(hingePin));
  const NUQIPrdPGPTarget_var occurrence = Target(leftPin);

  Point(hingePin, bolt);
  EXPECT_EQ(Inherited(instance), ValuesOf({{Color, 2}}));
  EXPECT_EQ(Inherited(occurrence), ValuesOf({{Color, 2}}));
  Point(hingePin, pin);
  EXPECT_EQ(Inherited(instance), ValuesOf({{Color, 1}}));
  // The occurrence took its reference at the first read, after the change to the bolt, and keeps
  // it. The instance looks its reference up again.
  EXPECT_EQ(Inherited(occurrence), ValuesOf({{Color, 2}}));
}

TEST_F(GraphicInheritance, AnOverrideSurvivesANewVersionOfTheSubAssembly) {
  Set(leftPin, ValuesOf({{Color, 4}}));
  NUQEntitySR newDoor;
  ASSERT_EQ(NUQPLMLifeCycle::CreateVersion(door.Get(), newDoor), S_OK);
  Point(leftDoor, newDoor);
  // The override was stored through the hinge of the old door; rerouting lets it apply through the
  // hinge of the new version.
  ASSERT_EQ(NUQPrdSRServices::RerouteSRsDuringReplace(As<NUQIPLMNavInstance>(leftDoor), As<NUQIPLMNavReference>(door),
                                                      NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE),
            S_OK);

  const Object newHinge = NUQEntity::Of(newDoor.Get()).Children(NUQPLMCoreType::Instance).First();
  EXPECT_EQ(Inherited(Path{leftDoor, newHinge, hingePin}), ValuesOf({{Color, 4}}));
}

}  // namespace
