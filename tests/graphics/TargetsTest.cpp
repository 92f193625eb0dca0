#include "GraphicsTest.h"
#include "NUQSession.h"
#include "PGPPMRTargetDescriptor.h"

namespace {

using enum NUQVisPropertyType;
using GraphicTargets = GraphicsTest;

TEST_F(GraphicTargets, ADescriptorClassifiesItsObjectsAndNoticesTheirDeath) {
  using Kind = PGPPMRTargetKind;
  const NUQIPrdRepInstance_var shape = pinShape;
  EXPECT_EQ(PGPPMRTargetDescriptor({}, nullptr, pin.Get()).Kind(), Kind::Reference);
  EXPECT_EQ(PGPPMRTargetDescriptor({hingePin}, nullptr, nullptr).Kind(), Kind::Instance);
  EXPECT_EQ(PGPPMRTargetDescriptor({}, shape.Get(), nullptr).Kind(), Kind::RepInstance);
  EXPECT_EQ(PGPPMRTargetDescriptor(leftPin, nullptr, nullptr).Kind(), Kind::Occurrence);
  EXPECT_EQ(PGPPMRTargetDescriptor({hingePin}, shape.Get(), nullptr).Kind(), Kind::RepOccurrence);
  EXPECT_EQ(PGPPMRTargetDescriptor({}, shape.Get(), nullptr).LastInstance(), nullptr);
  EXPECT_THROW(PGPPMRTargetDescriptor({}, nullptr, nullptr), NUQPreconditionError);

  const PGPPMRTargetDescriptor descriptor(leftPin, shape.Get(), nullptr);
  Path path;
  EXPECT_EQ(descriptor.GetPseudoSubOccPath(path, 1), S_OK);
  EXPECT_THAT(path, ElementsAre(topHinge, hingePin, pinShape));
  EXPECT_THROW(std::ignore = descriptor.GetPseudoSubOccPath(path, 3), NUQPreconditionError);
  EXPECT_EQ(descriptor.POFIElem(3), nullptr);

  ASSERT_EQ(TryDelete(topHinge), S_OK);
  recorder.Clear();
  path.RemoveAll();
  EXPECT_EQ(descriptor.POFIElem(1), nullptr);
  EXPECT_EQ(descriptor.GetPseudoOccPath(path), E_FAIL);
  EXPECT_THAT(path, ElementsAre(leftDoor));
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_PGPPMRTargetDescriptor_DeadObj1"));
}

TEST_F(GraphicTargets, TheFactoryQuietlyRefusesWhatDesignatesNothing) {
  const NUQIPLMNavReference_var reference = pin;
  EXPECT_EQ(factory->MakePGPTarget({}, nullptr, nullptr), nullptr);
  EXPECT_EQ(factory->MakePGPTarget({leftDoor, nullptr}, nullptr, nullptr), nullptr);
  EXPECT_EQ(factory->MakePGPTarget(leftPin, pin.Get(), nullptr), nullptr);
  EXPECT_EQ(factory->MakePGPTarget(leftPin, nullptr, reference.Get()), nullptr);
  EXPECT_EQ(factory->MakePGPTarget({}, pinShape.Get(), reference.Get()), nullptr);
  EXPECT_EQ(factory->MakePGPTarget(NUQIPLMNavInstance_var()), nullptr);
  for (const NUQOmbDesignation& designation :
       {NUQOmbDesignation{}, {.target = hingePin}, {.repInstance = pinShape, .target = pin}}) {
    EXPECT_EQ(factory->MakePGPTarget(*PLMIOmbVirtualObjectDescriptor::MakeDescriptor(designation)), nullptr);
  }
  EXPECT_THAT(recorder.Reports(), IsEmpty());
}

TEST_F(GraphicTargets, AVirtualObjectDescriptorIgnoresARepresentationOfAnotherKind) {
  Set(leftPin, ValuesOf({{Width, 3}}));
  const auto descriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(
      {.components = {leftPin.begin(), leftPin.end()}, .repInstance = pin});
  EXPECT_EQ(Inherited(factory->MakePGPTarget(*descriptor)), ValuesOf({{Width, 3}}));
}

TEST_F(GraphicTargets, FailOnceTheirObjectsAreDeleted) {
  const NUQIPrdPGPTarget_var unused = Target({hingePin});
  const NUQIPrdPGPTarget_var usedInstance = Target({hingePin});
  const NUQIPrdPGPTarget_var usedOccurrence = Target(leftPin);
  Values values = ValuesOf({{Width, 1}});
  for (const auto& used : {usedInstance, usedOccurrence}) ASSERT_EQ(used->SetAllPersistedPGP(values), S_OK);
  ASSERT_EQ(TryDelete(hingePin), S_OK);

  for (const auto& [target, code] :
       {std::pair{unused, E_UNEXPECTED}, {usedInstance, E_FAIL}, {usedOccurrence, E_FAIL}}) {
    EXPECT_EQ(target->GetAllPersistedPGP(values), code);
    EXPECT_EQ(target->SetAllPersistedPGP(values), code);
    EXPECT_EQ(target->RemoveAllPersistedPGP(), code);
  }
  EXPECT_EQ(unused->GetAllInheritedPGP(values), E_UNEXPECTED);
  ASSERT_THAT(recorder.Reports(), ElementsAre("PRD_BadPGPTargetAncestor"));
  EXPECT_EQ(recorder.diagnostics[0].text, "Failed to compute ancestor. ancestor idx=0, PGPPMRTargetKind=1");
}

TEST_F(GraphicTargets, FailOnceTheSessionHasEnded) {
  Values values = ValuesOf({{Width, 1}});
  const NUQIPrdPGPTarget_var target = Target(leftPin);
  ASSERT_EQ(target->SetAllPersistedPGP(values), S_OK);
  NUQSession::Close();
  EXPECT_EQ(target->SetAllPersistedPGP(values), E_FAIL);
  EXPECT_EQ(target->GetAllInheritedPGP(values), E_UNEXPECTED);
}

TEST_F(GraphicTargets, ADeadMiddleElementFailsOnlyAWalkThatHasOverridesToLookFor) {
  const NUQIPrdPGPTarget_var target = Target(rightPin);
  ASSERT_EQ(TryDelete(rightDoor), S_OK);
  EXPECT_EQ(Inherited(target), Values());

  Set(leftPin, ValuesOf({{Width, 1}}));
  Values values;
  EXPECT_EQ(target->GetAllInheritedPGP(values), E_FAIL);
}

}  // namespace
