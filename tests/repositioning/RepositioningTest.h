/*
 * Builds a small product structure and offers shorthand for moving and measuring paths through it.
 * A path lists instances from the top down, and helpers convert it to the list type that an
 * interface takes. Reposition and RepositionInLegacyModel first grant the part below the first
 * instance and then set the position, because the grant is what lets the position be set and
 * count. These helpers expect success, so a test of a refusal calls Target, Level or Flexible
 * itself.
 */
#pragma once

#include "AssemblyTest.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIRepositionableFactory.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdOccPositionServices.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"
#include "NUQScopeGuard.h"
#include "PLMI3DFlexiblePositionServices.h"

/// Two cars in a garage share one door, whose hinge is thus placed twice. Each level shifts along another axis.
class RepositioningTest : public AssemblyTest {
 protected:
  RepositioningTest() {
    Place(car, Translation(10, 0, 0));
    Place(door, Translation(0, 20, 0));
    Place(hinge, Translation(0, 0, 30));
    // Placing sends events too; without this a test would find them among its own.
    recorder.Clear();
  }

  template <class List>
  static List ListOf(const Objects& path) {
    return {path.begin(), path.end()};
  }
  static auto Pointers(const Objects& path) { return ListOf<NUQListPtrNUQBaseUnknown>(path); }
  static auto Instances(const Objects& path) { return ListOf<NUQOmxList<NUQIPLMNavInstance>>(path); }
  static auto Components(const Objects& path) { return ListOf<NUQListValNUQIPLMComponent_var>(path); }

  static NUQIPrdPMRTargetFactory_var Factory() {
    return NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  }
  static NUQIPrdPMRTarget_var Target(const Objects& path) {
    return Factory()->MakePMRTarget(ListOf<NUQOmxList<NUQBaseUnknown>>(path));
  }
  static NUQIPrdPMRRepositionable_var Level(const Objects& path) {
    return Factory()->MakePMRRepositionable(ListOf<NUQOmxList<NUQBaseUnknown>>(path));
  }
  // The path is passed with the call, so otherCar merely supplies the interface and need not be on
  // that path.
  PLMI3DFlexiblePositionServices_var Flexible() const { return otherCar; }

  /// Grants every level of the path, from the last instance up.
  static void Loosen(const Objects& path) {
    // For {door, hinge} this grants {hinge} and then {door, hinge}, since a level is refused while
    // one below it is missing. An empty path grants nothing.
    for (auto first = path.end(); first != path.begin();) {
      ASSERT_EQ(Level({--first, path.end()})->SetRepositionable(), S_OK);
    }
  }
  static void Reposition(const Objects& path, const NUQMathTransformation& position) {
    // Leaves out the first instance, which will hold the position. The path must therefore not be
    // empty.
    Loosen({path.begin() + 1, path.end()});
    ASSERT_EQ(Target(path)->SetPosition(position), S_OK);
  }

  static void LoosenInLegacyModel(const Objects& path) {
    ASSERT_EQ(NUQGetRepositionableFactory()->SetRepositionable(path), S_OK);
  }
  void RepositionInLegacyModel(const Objects& path, const NUQMathTransformation& position) const {
    // The flag is off until this scope ends, so the SetPosition below writes to the legacy model.
    const auto legacy = NUQSetForScope(NUQPrdInternalFlags::Current().useNewModelForPMRCreation, false);
    LoosenInLegacyModel({path.begin() + 1, path.end()});
    ASSERT_EQ(Flexible()->SetPosition(position, Components(path)), S_OK);
  }

  static NUQMathTransformation Absolute(const Objects& path) {
    NUQMathTransformation position;
    EXPECT_EQ(NUQPrdOccPositionServices::GetAbsPosition(Instances(path), position), S_OK);
    return position;
  }

  /// What an operation with one output answers, having succeeded.
  template <class Interface, class Value>
  static Value Ask(const NUQHandle<Interface>& object, HRESULT (Interface::*question)(Value&) const) {
    Value answer{};
    EXPECT_EQ(((*object).*question)(answer), S_OK);
    return answer;
  }

  static int PositionCount(const Object& instance) {
    return As<NUQIPC2Component>(instance)->CountSRs(NUQPrdPGPConstants::SR_ON_INST_PMR_PATH);
  }
  static int LevelCount(const Object& reference) {
    return As<NUQIPC2Component>(reference)->CountSRs(NUQPrdPGPConstants::SR_ON_REF_PMR_PATH);
  }
  /// One more position relation, without a matrix.
  static PLMLinkFacade BarePosition(const Object& owner, const Objects& pointed) {
    return NUQPrdSRServices::CreateSR(owner.Get(), pointed, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH);
  }

  // Takes (x, y, z) to (10 - y, 20 + x, 30 + z).
  static inline const NUQMathTransformation kQuarterTurn{{{0, -1, 0, 1, 0, 0, 0, 0, 1}}, {10, 20, 30}};
  // Doubles x alone, so it is not orthonormal.
  static inline const NUQMathTransformation kStretch{{{2, 0, 0, 0, 1, 0, 0, 0, 1}}, {}};

  // Members are initialised in the order of declaration, so references have to precede the
  // instances made from them, and toHinge has to come last.
  const Object garageRef = Reference("Garage");
  const Object carRef = Reference("Car");
  const Object doorRef = Reference("Door");
  const Object hingeRef = Reference("Hinge");
  const Object car = Add(garageRef, carRef);
  // Stays unplaced, so the hinge is at (0, 20, 30) through this car and at (10, 20, 30) through
  // the other.
  const Object otherCar = Add(garageRef, carRef);
  const Object door = Add(carRef, doorRef);
  const Object hinge = Add(doorRef, hingeRef);
  const Objects toHinge{car, door, hinge};
};
