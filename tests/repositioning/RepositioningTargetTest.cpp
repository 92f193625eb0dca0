/*
 * Checks how a single occurrence is moved in the current model, from the grants that allow the
 * move to the position stored under them. A target stands for a path; its position is stored on
 * the first instance and counts while the path below that instance is granted, level by level from
 * the bottom. A grant is stored on the reference that contains the first instance of its path.
 * Tests that look at events clear the recorder after their setup, since setup announces changes as
 * well.
 */
#include <limits>
#include <optional>

#include "NUQEPsiModelAttributesPsiAdaptor2.h"
#include "NUQIMovable.h"
#include "NUQIPLMRepositionedFreeze.h"
#include "NUQIPrdRepositionedFreeze.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLMType.h"
#include "NUQPrdAttributesServices.h"
#include "NUQPrdPMRMigration.h"
#include "NUQRegistration.h"
#include "RepositioningTest.h"
#include "ScopedComponent.h"

/// Keeps an instance from being marked modified.
class AttributesOfLockedInstance final : public NUQEPsiModelAttributesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetDoubleSva(std::string_view, double) override { return E_UNEXPECTED; }
};
// The string ties the class to the type declared as LockedInstance in a test below. Its failing
// setter is what makes writes to such an instance end in an error.
NUQ_DEFINE_EXTENSION(AttributesOfLockedInstance, ClassKind::Stateless, "PCCMemLockedInstance");
NUQ_BIND_BOA(NUQIPsiModelAttributes, AttributesOfLockedInstance);

namespace {

using Repositionable = NUQIPrdPMRRepositionable;
using testing::Optional;

class RepositioningTarget : public RepositioningTest {
 protected:
  using Read = HRESULT (NUQIPrdPMRTarget::*)(NUQMathTransformation&, bool&) const;

  // Turns the flag and the matrix into an optional. The flag starts as true, so an empty result
  // means that the read cleared it. The path has to be one that Target accepts, because the handle
  // is dereferenced.
  static std::optional<NUQMathTransformation> Found(const Objects& path, Read read) {
    NUQMathTransformation position;
    bool found = true;
    EXPECT_EQ(((*Target(path)).*read)(position, found), S_OK);
    return found ? std::optional(position) : std::nullopt;
  }
  static auto Exact(const Objects& path) { return Found(path, &NUQIPrdPMRTarget::IsRepositioned); }
  static auto Longest(const Objects& path) { return Found(path, &NUQIPrdPMRTarget::TryGetLongestPMRRepositioned); }

  // Expects the attribute change before the move, both naming this instance alone. The size is
  // asserted first because the pointer below needs two events to exist.
  void ExpectMoveAnnouncedLast(const Object& instance) {
    ASSERT_GE(recorder.events.size(), 2U);
    const NUQPLMEvent* lastTwo = &recorder.events.back() - 1;
    EXPECT_EQ(lastTwo[0].action, Action::ModifyAttributes);
    EXPECT_EQ(lastTwo[1].action, Action::Move);
    EXPECT_THAT(lastTwo[0].objects, ElementsAre(instance));
    EXPECT_THAT(lastTwo[1].objects, ElementsAre(instance));
  }
};

TEST_F(RepositioningTarget, IsMadeOnlyForEnoughInstances) {
  for (const Objects& path : {Objects{}, Objects{car, nullptr}, Objects{car, doorRef}, Objects{carRef}}) {
    EXPECT_FALSE(Target(path));
    EXPECT_FALSE(Level(path));
  }
  // A target needs at least two instances, since the first holds the position of the last. A level
  // can be made for one.
  EXPECT_FALSE(Target({car}));
  EXPECT_TRUE(As<Repositionable>(Target({car, door})));
  EXPECT_TRUE(As<NUQIPrdPMRTarget>(Level({car, door})));
  EXPECT_STREQ(Level({car}).GetImpl()->IsA(), "NUQPrdPMRInstTarget");
  // The overload for one instance gives an object that can be granted but cannot be cast to a
  // target.
  EXPECT_FALSE(As<NUQIPrdPMRTarget>(Factory()->MakePMRRepositionable(*As<NUQIPLMNavInstance>(car))));
}

TEST_F(RepositioningTarget, LevelsAreGrantedFromTheBottomUp) {
  const auto whole = Level(toHinge);
  const Objects levels[] = {{hinge}, {door, hinge}, toHinge};
  for (const Objects& level : levels) {
    const bool isTop = level.size() == 3;
    // Before the last pass {hinge} and {door, hinge} are granted, so the whole path may follow. In
    // the earlier passes a lower grant is missing, and setting the whole fails.
    EXPECT_EQ(Ask(whole, &Repositionable::CanBeRepositionable), isTop);
    EXPECT_FALSE(Ask(whole, &Repositionable::IsRepositionable));
    if (!isTop) {
      EXPECT_EQ(whole->SetRepositionable(), E_FAIL);
    }

    // The saved state and the cleared recorder isolate one grant: the first instance becomes
    // modified, while the move is announced for the last.
    EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(level.First().Get()), S_OK);
    recorder.Clear();
    EXPECT_EQ(Level(level)->SetRepositionable(), S_OK);
    ExpectMoveAnnouncedLast(hinge);
    EXPECT_TRUE(NUQPLMLifeCycle::IsModified(level.First().Get()));
    // The chain is counted from the last instance up, so it reads 1, 2 and 3 over the passes.
    EXPECT_EQ(Ask(whole, &Repositionable::TryGetLongestRepositionabilityChain), level.size());
  }
  EXPECT_TRUE(Ask(whole, &Repositionable::IsRepositionable));

  recorder.Clear();
  // Granting again sends no event and adds no relation: garageRef, carRef and doorRef keep one
  // each.
  Loosen(toHinge);
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_THAT((std::array{LevelCount(garageRef), LevelCount(carRef), LevelCount(doorRef)}), ElementsAre(1, 1, 1));
}

TEST_F(RepositioningTarget, WhatItRefusesNoMoveStoresEither) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const NUQMathTransformation refused[] = {Translation(kNaN, 0, 0),
                                           Translation(0, kInfinity, 0),
                                           Translation(0, 0, -kInfinity),
                                           {{{1, 0, 0, 0, kNaN, 0, 0, 0, 1}}, {}},
                                           {{{0, 0, 0, 0, 0, 0, 0, 0, 0}}, {}},
                                           {{{2, 0, 0, 0, 2, 0, 0, 0, 2}}, {}},
                                           kStretch};
  // Without these grants SetPosition on the target fails with E_FAIL even for a valid
  // transformation, so the codes below would say nothing about the values.
  Loosen({door, hinge});
  const NUQIMovable_var movable = hinge;
  recorder.Clear();
  for (const NUQMathTransformation& transformation : refused) {
    SCOPED_TRACE(testing::PrintToString(transformation));
    EXPECT_EQ(movable->SetAbsPosition(transformation), E_INVALIDARG);
    EXPECT_EQ(movable->SetPosition(transformation), E_INVALIDARG);
    EXPECT_EQ(movable->SetPosition(transformation, door), E_INVALIDARG);
    EXPECT_EQ(movable->ApplyTransformation(transformation), E_INVALIDARG);
    EXPECT_EQ(movable->ApplyTransformation(transformation, door), E_INVALIDARG);
    EXPECT_EQ(Target(toHinge)->SetPosition(transformation), E_INVALIDARG);
  }
  EXPECT_THAT(movable->GetPosition(), IsAt(Translation(0, 0, 30)));
  EXPECT_EQ(PositionCount(car), 0);
  EXPECT_THAT(recorder.events, IsEmpty());

  // Each step is finite; their sum is not.
  const NUQMathTransformation far = Translation(1e308, 0, 0);
  // 1e308 fits in a double, but twice that is beyond the largest one, about 1.8e308, and becomes
  // infinity. Checking the argument is therefore not enough; the composed result has to be checked
  // too.
  ASSERT_EQ(movable->SetAbsPosition(far), S_OK);
  EXPECT_EQ(movable->ApplyTransformation(far), E_INVALIDARG);
  // The same sum now arises through the context: far within a door that itself stands at far.
  Place(door, far);
  EXPECT_EQ(movable->SetPosition(far, door), E_INVALIDARG);
  // Compared exactly: an infinity is within rounding of anything large.
  EXPECT_EQ(movable->GetPosition().GetVector().x, 1e308);
}

TEST_F(RepositioningTarget, MovesOneOccurrenceOfASharedAssembly) {
  // No level is granted yet, so even a valid transformation is refused.
  EXPECT_EQ(Target(toHinge)->SetPosition(kQuarterTurn), E_FAIL);
  Loosen({door, hinge});
  EXPECT_EQ(Target(toHinge)->SetPosition(kStretch), E_INVALIDARG);
  EXPECT_EQ(PositionCount(car), 0);

  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(car.Get()), S_OK);
  recorder.Clear();
  EXPECT_EQ(Target(toHinge)->SetPosition(Translation(1, 2, 3)), S_OK);
  // Overwrites the matrix of the call before instead of adding a relation, so the count below is
  // 1.
  EXPECT_EQ(Target(toHinge)->SetPosition(kQuarterTurn), S_OK);
  EXPECT_EQ(PositionCount(car), 1);
  EXPECT_TRUE(NUQPLMLifeCycle::IsModified(car.Get()));
  // Setting a position sends no Move event, unlike removing it further down.
  EXPECT_THAT(recorder.Actions(), testing::Not(testing::Contains(Action::Move)));
  EXPECT_THAT(Exact(toHinge), Optional(IsAt(kQuarterTurn)));
  EXPECT_FALSE(Exact({otherCar, door, hinge}));
  // This path does not pass through the car, so the override stored there plays no part.
  EXPECT_THAT(Absolute({hinge}), IsAt(Translation(0, 0, 30)));

  EXPECT_EQ(Target(toHinge)->UnsetPosition(), S_OK);
  ExpectMoveAnnouncedLast(hinge);
  EXPECT_FALSE(Exact(toHinge));
  recorder.Clear();
  EXPECT_EQ(Target(toHinge)->UnsetPosition(), S_OK);
  EXPECT_THAT(recorder.events, IsEmpty());
}

TEST_F(RepositioningTarget, APositionOutlivesItsLevelsWithoutCounting) {
  Reposition(toHinge, kQuarterTurn);
  recorder.Clear();
  // Breaks the chain at its lowest link. {door, hinge} is still granted, yet the longest chain
  // drops from 2 to 0.
  EXPECT_EQ(Level({hinge})->UnsetRepositionable(), S_OK);
  ExpectMoveAnnouncedLast(hinge);

  NUQMathTransformation position;
  bool isRepositioned = true;
  EXPECT_EQ(Target(toHinge)->IsRepositioned(position, isRepositioned), S_OK);
  EXPECT_FALSE(isRepositioned);
  // The stored matrix is handed out even though the flag is false, so a caller has to look at the
  // flag.
  EXPECT_THAT(position, IsAt(kQuarterTurn));
  EXPECT_FALSE(Longest(toHinge));
  EXPECT_EQ(Ask(Level(toHinge), &Repositionable::TryGetLongestRepositionabilityChain), 0U);

  // Granting the hinge again makes the stored position count without writing it anew.
  Loosen({hinge});
  EXPECT_THAT(Exact(toHinge), Optional(IsAt(kQuarterTurn)));
}

TEST_F(RepositioningTarget, TheLongestRepositionedEndWithinTheChainWins) {
  Reposition({door, hinge}, Translation(1, 0, 0));
  EXPECT_THAT(Longest(toHinge), Optional(IsAt(Translation(1, 0, 0))));
  Reposition(toHinge, Translation(2, 0, 0));
  EXPECT_THAT(Longest(toHinge), Optional(IsAt(Translation(2, 0, 0))));
  EXPECT_THAT(Longest({otherCar, door, hinge}), Optional(IsAt(Translation(1, 0, 0))));
  // The car's position needs this grant, so 2 stops counting. The door's needs just the one for
  // {hinge}, so 1 takes over.
  EXPECT_EQ(Level({door, hinge})->UnsetRepositionable(), S_OK);
  EXPECT_THAT(Longest(toHinge), Optional(IsAt(Translation(1, 0, 0))));
}

TEST_F(RepositioningTarget, TheMovableOccurrenceIsTheLongestGrantedBeginning) {
  const auto movable = [](const Objects& path) {
    return Ask(Level(path), &Repositionable::TryGetLongestMovableOcc_FixedContext);
  };
  EXPECT_EQ(movable(toHinge), 0U);
  // Grants another instance of the same door reference. A grant belongs to the instance and not to
  // what it instantiates, so the answer stays 0.
  Loosen({Add(carRef, doorRef)});
  EXPECT_EQ(movable(toHinge), 0U);
  Loosen({door});
  // The beginning {car, door} can move because {door} is granted, although the hinge is not.
  EXPECT_EQ(movable(toHinge), 2U);
  Loosen({door, hinge});
  EXPECT_EQ(movable(toHinge), 3U);
  EXPECT_EQ(movable({car}), 0U);
  EXPECT_THAT(recorder.Reports(), IsEmpty());
}

TEST_F(RepositioningTarget, DamagedPositionsFailOrAreReported) {
  Loosen({door});
  PLMLinkFacade first = BarePosition(car, {door});
  NUQMathTransformation position = kQuarterTurn;
  bool found = true;
  // A relation without a matrix is a failure, not an absent position, and the caller's matrix
  // keeps its value.
  EXPECT_EQ(Target({car, door})->TryGetLongestPMRRepositioned(position, found), E_FAIL);
  EXPECT_FALSE(found);
  EXPECT_EQ(position, kQuarterTurn);

  EXPECT_EQ(NUQPrdAttributesServices::WritePMRMatrix_NoTouch(std::move(first), Translation(1, 0, 0)), S_OK);
  EXPECT_EQ(NUQPrdAttributesServices::WritePMRMatrix_NoTouch(BarePosition(car, {door}), Translation(2, 0, 0)), S_OK);
  // Of two relations for the same path the older one is used. The duplicate is reported, but the
  // read succeeds.
  EXPECT_THAT(Longest({car, door}), Optional(IsAt(Translation(1, 0, 0))));
  EXPECT_THAT(recorder.Reports(), ElementsAre("Corrupted data, at least 2 identical PMR SR path + owner were found!!"));
}

TEST_F(RepositioningTarget, AFailedWriteLeavesNoNewRelationBehind) {
  NUQPLMType::Declare({.name = "LockedInstance", .base = NUQTypeName::kInstance, .hasOwnLateType = true});
  const Object locked = Entity("LockedInstance", "Locked", garageRef, carRef);
  Loosen({door});

  EXPECT_EQ(Level({locked})->SetRepositionable(), E_FAIL);
  EXPECT_EQ(LevelCount(garageRef), 0);
  EXPECT_EQ(Target({locked, door})->SetPosition(kQuarterTurn), E_UNEXPECTED);
  EXPECT_EQ(PositionCount(locked), 0);

  // This relation exists before the failing write. A write takes back what it added itself and
  // nothing more, so the count stays 1.
  BarePosition(locked, {door});
  EXPECT_EQ(Target({locked, door})->SetPosition(kQuarterTurn), E_UNEXPECTED);
  EXPECT_EQ(PositionCount(locked), 1);
}

TEST_F(RepositioningTarget, FailsSafelyOnceItsFirstInstanceIsRemoved) {
  Loosen({door});
  // The target is made while the car is still in the garage and is used after the removal, when it
  // has to refuse to write.
  const auto target = Target({car, door});
  ASSERT_EQ(TryRemove(garageRef, car), S_OK);

  EXPECT_EQ(As<Repositionable>(target)->SetRepositionable(), E_FAIL);
  EXPECT_EQ(As<Repositionable>(target)->UnsetRepositionable(), E_FAIL);
  EXPECT_EQ(target->SetPosition(kQuarterTurn), E_FAIL);
  EXPECT_EQ(As<NUQIPLMRepositionedFreeze>(car)->Freeze(), E_FAIL);
  EXPECT_EQ(LevelCount(garageRef), 0);
}

TEST_F(RepositioningTarget, RefusesWhatTheLegacyModelCovers) {
  Loosen({door, hinge});
  // Both models now grant {door, hinge}, and the legacy grant takes precedence: it blocks the
  // position and the further level that the current grants would allow.
  LoosenInLegacyModel({door, hinge});
  EXPECT_THAT(Target(toHinge)->SetPosition(kQuarterTurn), IsRefusedWith("ProductERR_2323"));
  EXPECT_THAT(Level(toHinge)->SetRepositionable(), IsRefusedWith("ProductERR_2323"));
  EXPECT_THAT(Level({door})->SetRepositionable(), IsRefusedWith("ProductERR_2323")) << "its father is marked";

  EXPECT_EQ(NUQGetRepositionableFactory()->UnsetRepositionable({door, hinge}), S_OK);
  // The legacy grant is gone, so this value on the car is what causes the next refusal.
  Store(car, NUQAttr::kHasInstanciationValue, true);
  EXPECT_THAT(Target(toHinge)->SetPosition(kQuarterTurn), IsRefusedWith("ProductERR_2323"));
  // The one relation on carRef is the {door, hinge} grant from the start; the refused calls added
  // none.
  EXPECT_THAT((std::array{PositionCount(car), LevelCount(garageRef), LevelCount(carRef)}), ElementsAre(0, 0, 1));

  const auto without = ScopedComponent("NUQRepositionableFactory", nullptr);
  // The other car does not have the value stored above, so the missing factory causes this
  // failure. Granting a level works without it.
  EXPECT_EQ(Target({otherCar, door, hinge})->SetPosition(kQuarterTurn), E_FAIL);
  EXPECT_EQ(Level({door})->SetRepositionable(), S_OK);
}

TEST_F(RepositioningTarget, MigrationChecksAndAnnouncesNothing) {
  using namespace PMR::internals;
  const auto components = ListOf<NUQOmxList<NUQIPLMComponent>>;
  // A frozen first instance and a legacy grant each stop SetPosition; the migration functions have
  // to get past both.
  EXPECT_EQ(As<NUQIPLMRepositionedFreeze>(car)->Freeze(), S_OK);
  RepositionInLegacyModel({car, door}, {});
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(car.Get()), S_OK);
  recorder.Clear();

  EXPECT_EQ(AddOverloadForMigration_unsafe(components({car, door}), NUQFLPValidTransfoMatrix()), S_OK);
  // Replaces the matrix just written, and accepts a stretch that SetPosition refuses.
  EXPECT_EQ(AddOverloadForMigration_unsafe(components({car, door}), kStretch), S_OK);
  // The position was stored before its grant, so it starts to count here. The repeated call
  // changes nothing.
  EXPECT_EQ(AddRepositionabilityForMigration_unsafe(components({door})), S_OK);
  EXPECT_EQ(AddRepositionabilityForMigration_unsafe(components({door})), S_OK);
  EXPECT_THAT(Exact({car, door}), Optional(IsAt(kStretch)));
  EXPECT_FALSE(NUQPLMLifeCycle::IsModified(car.Get()));
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_THAT(recorder.Reports(), IsEmpty());

  // An overload needs two instances and a grant needs one. A reference in place of an instance
  // gives E_FAIL instead.
  EXPECT_EQ(AddOverloadForMigration_unsafe(components({car}), kStretch), E_INVALIDARG);
  EXPECT_EQ(AddRepositionabilityForMigration_unsafe({}), E_INVALIDARG);
  EXPECT_EQ(AddRepositionabilityForMigration_unsafe(components({carRef})), E_FAIL);
}

class RepositioningFreeze : public RepositioningTarget {
 protected:
  Object Extension() const {
    Object extension;
    // An absent extension is null, which the tests look at.
    std::ignore = NUQPLMBaseExtensionsServices::GetExtensionByName(car.Get(), "PMRFixedContextExtension", extension);
    return extension;
  }
};

TEST_F(RepositioningFreeze, KeepsThePositionsThatBeginWithTheInstance) {
  Reposition(toHinge, kQuarterTurn);
  EXPECT_EQ(As<NUQIPrdRepositionedFreeze>(car)->Freeze(), S_OK);
  // Set through one interface and read through the other: both work on the same flag, kept in an
  // extension of the car.
  EXPECT_TRUE(As<NUQIPLMRepositionedFreeze>(car)->IsFrozen());
  EXPECT_EQ(Stored(Extension(), "V_PMR_IsFixedContextInstance"), NUQOmxAny(true));

  EXPECT_FALSE(Ask(Target(toHinge), &NUQIPrdPMRTarget::CanBeRepositioned));
  // The freeze blocks setting and removing, but the stored position still counts and the level can
  // still be granted.
  EXPECT_EQ(Target(toHinge)->SetPosition(Translation(1, 2, 3)), E_FAIL);
  EXPECT_EQ(Target(toHinge)->UnsetPosition(), E_FAIL);
  EXPECT_THAT(Exact(toHinge), Optional(IsAt(kQuarterTurn)));
  EXPECT_EQ(Level(toHinge)->SetRepositionable(), S_OK);

  EXPECT_EQ(As<NUQIPrdRepositionedFreeze>(car)->Unfreeze(), S_OK);
  EXPECT_FALSE(Extension());
  // A freeze concerns paths that begin with the frozen instance. This one begins with the car, so
  // a frozen door does not hinder it.
  EXPECT_EQ(As<NUQIPLMRepositionedFreeze>(door)->Freeze(), S_OK);
  EXPECT_TRUE(Ask(Target(toHinge), &NUQIPrdPMRTarget::CanBeRepositioned));
  EXPECT_EQ(Target(toHinge)->UnsetPosition(), S_OK);
}

TEST_F(RepositioningFreeze, AnExtensionThatHoldsFalseStaysAndIsUsedAgain) {
  Object extension;
  EXPECT_EQ(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(car.Get(), "PMRFixedContextExtension", extension),
            S_OK);
  const NUQIPrdRepositionedFreeze_var freeze = car;
  EXPECT_FALSE(freeze->IsFrozen());
  // Unfreezing what is not frozen leaves the extension in place, whereas lifting a real freeze
  // deletes it.
  EXPECT_EQ(freeze->Unfreeze(), S_OK);
  EXPECT_EQ(freeze->Freeze(), S_OK);
  EXPECT_EQ(Extension(), extension);

  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(extension.Get()), S_OK);
  // The flag is already true, so nothing is written and the extension stays saved.
  EXPECT_EQ(freeze->Freeze(), S_OK);
  EXPECT_FALSE(NUQPLMLifeCycle::IsModified(extension.Get()));
}

}  // namespace
