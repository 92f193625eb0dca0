/*
 * Checks the position computed for a path of instances, measured either in the space above the
 * first instance or, for the last instance alone, within its father. An override in the legacy
 * model wins over one in the current model; with neither, the instances' own positions are
 * composed. The reading helpers expect success, so tests of failing input call the services
 * directly. The fixture shifts car, door and hinge along separate axes, so in the unrotated cases
 * a coordinate tells which instance it came from.
 */
#include "NUQIPrdPositionServices.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQMBMovableAdapter.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLMType.h"
#include "NUQRegistration.h"
#include "NUQSession.h"
#include "PLMI3DPositionServices.h"
#include "RepositioningTest.h"
#include "ScopedComponent.h"

/// Places its instances itself, whatever they store.
class PlacedByItsClass final : public NUQMBMovableAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetAbsPosition(NUQMathTransformation& position) const override {
    position = Translation(0, 0, 100);
    return S_OK;
  }
};
// The string ties this class to a late type. It has to keep matching the type that a test declares
// as PlacedInstance with a late type of its own, or those instances would answer with their stored
// position.
NUQ_DEFINE_EXTENSION(PlacedByItsClass, ClassKind::Stateless, "PCCMemPlacedInstance");
NUQ_BIND_BOA(NUQIMovable, PlacedByItsClass);

namespace {

class PathPosition : public RepositioningTest {
 protected:
  static NUQIPrdPositionServices_var Services() {
    return NUQInstantiateComponent<NUQIPrdPositionServices>("NUQPrdPositionServices");
  }

  static NUQMathTransformation Relative(const Objects& path) {
    NUQMathTransformation position;
    EXPECT_EQ(Services()->GetRelativePosition(path, position), S_OK);
    return position;
  }
};

TEST_F(PathPosition, AppliesTheTopInstanceLast) {
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 20, 30)));
  // Relative measures within the hinge's father, so the shifts of car and door drop out.
  EXPECT_THAT(Relative(toHinge), IsAt(Translation(0, 0, 30)));
  Place(car, kQuarterTurn);
  // Door and hinge give (0, 20, 30) inside the car. The quarter turn makes that (-20, 0, 30), and
  // its own shift of (10, 20, 30) is added last, which gives (-10, 20, 60).
  EXPECT_THAT(Absolute(toHinge), IsAt({kQuarterTurn.GetMatrix(), {-10, 20, 60}}));
}

TEST_F(PathPosition, TakesEachInstancesPositionFromTheClassThatMovesIt) {
  NUQPLMType::Declare({.name = "PlacedInstance", .base = NUQTypeName::kInstance, .hasOwnLateType = true});
  const Object placed = Entity("PlacedInstance", "Placed", carRef, doorRef);
  // This stored shift must not show in the results: 10 comes from the car, and 130 is 100 from the
  // class plus 30 from the hinge.
  Place(placed, Translation(0, 5, 0));
  // The path goes from an ordinary instance to the other class and back.
  EXPECT_THAT(Absolute({car, placed, hinge}), IsAt(Translation(10, 0, 130)));
  EXPECT_THAT(Absolute({otherCar, door, hinge}), IsAt(Translation(0, 20, 30)));
  // Such an instance is asked for what it holds as well: here a repositioning of the path below it.
  Reposition({placed, hinge}, Translation(0, 0, 6));
  // The override replaces the hinge's 30 by 6, while the class still supplies its 100.
  EXPECT_THAT(Absolute({car, placed, hinge}), IsAt(Translation(10, 0, 106)));
}

TEST_F(PathPosition, ReadsAnUnsetCoefficientAsTheIdentitysOne) {
  const Object pin = Entity(NUQTypeName::kInstance, "Pin", hingeRef, Reference("Pin"));
  EXPECT_THAT(Absolute({pin}), IsAt({}));
  // Index 11 holds the shift along z, and index 0 below holds the first coefficient of the
  // rotation part. The others stay unset.
  Store(pin, NUQAttr::kMatrix[11], 5.0);
  EXPECT_THAT(Absolute({hinge, pin}), IsAt(Translation(0, 0, 35)));
  Store(pin, NUQAttr::kMatrix[0], -1.0);
  EXPECT_THAT(Absolute({pin}), IsAt({{{-1, 0, 0, 0, 1, 0, 0, 0, 1}}, {0, 0, 5}}));
}

TEST_F(PathPosition, PrefersTheLegacyModelThenTheCurrentOne) {
  Reposition({car, door}, Translation(0, 5, 0));
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 5, 30)));
  Reposition(toHinge, Translation(0, 0, 6));
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 5, 6)));
  EXPECT_THAT(Absolute({otherCar, door, hinge}), IsAt(Translation(0, 20, 30)));

  // The legacy override wins although its path is shorter than that of the current one on the car:
  // z becomes 7, not 6.
  RepositionInLegacyModel({door, hinge}, Translation(0, 0, 7));
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 5, 7)));
  RepositionInLegacyModel(toHinge, Translation(0, 0, 8));
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 5, 8)));
  EXPECT_THAT(Relative(toHinge), IsAt(Translation(0, 0, 8)));
  // The door is shared, so the 7 it holds counts under the other car too, while the 8 held by the
  // first car does not.
  EXPECT_THAT(Absolute({otherCar, door, hinge}), IsAt(Translation(0, 20, 7)));

  // The car's override of 8 depends on this grant and stops counting. The door's own override
  // depends on the hinge's grant, so 7 comes back.
  EXPECT_EQ(NUQGetRepositionableFactory()->UnsetRepositionable({door, hinge}), S_OK);
  EXPECT_THAT(Relative(toHinge), IsAt(Translation(0, 0, 7)));
}

TEST_F(PathPosition, SeesTheLegacyPositionsOfOneInstanceWhenAnotherDropsItsOwn) {
  RepositionInLegacyModel({door, hinge}, Translation(0, 0, 7));
  RepositionInLegacyModel(toHinge, Translation(0, 0, 8));
  const NUQIScopingObjectForOldPGPPMRPrivateReps_var carPositions = car;
  // The second pass finds nothing left to remove and still has to succeed.
  for (int time = 0; time < 2; ++time) ASSERT_EQ(carPositions->RemoveLegacyPositions(), S_OK);
  EXPECT_THAT(Relative(toHinge), IsAt(Translation(0, 0, 7)));
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 20, 7)));
}

TEST_F(PathPosition, AFailureLeavesTheOutputAlone) {
  NUQMathTransformation position = kQuarterTurn;
  const auto absolute = [&](const Objects& path) {
    return NUQPrdOccPositionServices::GetAbsPosition(Instances(path), position);
  };
  EXPECT_EQ(absolute({}), E_INVALIDARG);
  // A null inside the path is E_FAIL here but E_INVALIDARG for the two services in the loop below.
  EXPECT_EQ(absolute({car, nullptr}), E_FAIL);
  for (const Objects& path : {Objects{}, Objects{car, nullptr}, Objects{car, doorRef}}) {
    EXPECT_EQ(Services()->GetRelativePosition(path, position), E_INVALIDARG);
    EXPECT_EQ(Flexible()->GetAbsPosition(Pointers(path), position), E_INVALIDARG);
  }
  for (const char* factory : {"NUQRepositionableFactory", "NUQPrdPMRTargetFactory"}) {
    const auto without = ScopedComponent(factory, nullptr);
    EXPECT_EQ(absolute(toHinge), E_FAIL) << factory;
    // A path of one instance has no part below it that could be repositioned, so it is answered
    // without the factory.
    EXPECT_THAT(Absolute({car}), IsAt(Translation(10, 0, 0)));
  }
  ASSERT_EQ(TryDelete(hinge), S_OK);
  EXPECT_EQ(absolute(toHinge), E_FAIL);
  // One check at the end is enough, because the failing calls above were all given this same
  // variable.
  EXPECT_EQ(position, kQuarterTurn);
}

TEST_F(PathPosition, FailsOnceTheSessionHasEnded) {
  Reposition(toHinge, {});
  RepositionInLegacyModel({otherCar, door}, {});
  const NUQIPrdPMRTarget_var target = Target(toHinge);
  NUQSession::Close();

  NUQMathTransformation position;
  EXPECT_EQ(target->SetPosition(position), E_FAIL);
  EXPECT_EQ(NUQPrdOccPositionServices::GetAbsPosition(Instances(toHinge), position), E_FAIL);
}

TEST_F(PathPosition, ComposesTheTranslationsOfEveryLevelOfADeepPath) {
  constexpr int kDepth = 5000;
  Objects path;
  for (Object father = hingeRef; path.Size() < kDepth;) {
    const Object reference = Reference("Link");
    // The instance goes under the reference made in the previous pass, so the path is one unbroken
    // chain. With 1 along x per link, 5000 links give x = 5000.
    path.Append(Entity(NUQTypeName::kInstance, "Link.1", father, reference));
    Place(path.Last(), Translation(1, 0, 0));
    father = reference;
  }
  EXPECT_THAT(Absolute(path), IsAt(Translation(kDepth, 0, 0)));
}

TEST_F(PathPosition, TheOneServicesObjectDropsThePositionsOfAnInstance) {
  EXPECT_EQ(Services(), Services());
  Reposition({car, door}, {});
  Reposition(toHinge, {});
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(car.Get()), S_OK);
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(otherCar.Get()), S_OK);

  EXPECT_EQ(Services()->RemoveOccurrencePositions(car.Get()), S_OK);
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 20, 30)));
  EXPECT_TRUE(NUQPLMLifeCycle::IsModified(car.Get()));
  // The grants outlive the positions: carRef still has those for {door} and {door, hinge}.
  EXPECT_EQ(LevelCount(carRef), 2);

  EXPECT_EQ(Services()->RemoveOccurrencePositions(otherCar.Get()), S_OK);
  // With nothing to remove, the instance is not touched and stays saved.
  EXPECT_FALSE(NUQPLMLifeCycle::IsModified(otherCar.Get()));
  EXPECT_EQ(Services()->RemoveOccurrencePositions(carRef.Get()), E_INVALIDARG);
  EXPECT_EQ(Services()->RemoveOccurrencePositions(nullptr), E_INVALIDARG);
}

TEST_F(PathPosition, ThePlatformsServicesSeeRepositionings) {
  Reposition({car, door}, Translation(0, 5, 0));
  const PLMI3DPositionServices_var services = PLMGet3DRepositionServices();
  NUQMathTransformation position;
  EXPECT_EQ(services->GetAbsPosition(Components(toHinge), position), S_OK);
  EXPECT_THAT(position, IsAt(Translation(10, 5, 30)));
  EXPECT_EQ(services->GetAbsPosition(Components({nullptr, door}), position), E_INVALIDARG);
  EXPECT_EQ(services->GetAbsPosition(Components({car, nullptr}), position), E_INVALIDARG);
  // An empty path is the identity here, whereas NUQPrdOccPositionServices answers E_INVALIDARG.
  EXPECT_EQ(services->GetAbsPosition({}, position), S_OK);
  EXPECT_THAT(position, IsAt({}));
}

}  // namespace
