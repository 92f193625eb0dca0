#pragma once

#include "AssemblyTest.h"
#include "NUQEntity.h"
#include "NUQIPC2Component.h"

/// A car with two instances of one door. The door holds a hinge, the hinge a pin, and the pin has a shape.
class SharedSubAssemblyTest : public AssemblyTest {
 protected:
  using Path = NUQOmxList<NUQBaseUnknown>;

  static Object Instance(std::string_view name, const Object& father, const Object& reference) {
    return Entity(NUQTypeName::kInstance, name, father, reference);
  }
  /// Makes the instance instantiate another reference, past every rule.
  static void Point(const Object& instance, const Object& reference) {
    ASSERT_EQ(NUQEntity::Of(instance.Get()).SetTarget(NUQEntity::Of(reference.Get())), S_OK);
  }
  static int CountRelations(const Object& owner, std::string_view pathName) {
    return As<NUQIPC2Component>(owner)->CountSRs(pathName);
  }

  const Object car = Reference("Car");
  const Object door = Reference("Door");
  const Object hinge = Reference("Hinge");
  const Object pin = Reference("Pin");
  const Object leftDoor = Instance("LeftDoor", car, door);
  const Object rightDoor = Instance("RightDoor", car, door);
  const Object topHinge = Instance("TopHinge", door, hinge);
  const Object hingePin = Instance("HingePin", hinge, pin);
  const Object pinShape = Entity(NUQTypeName::kRepInstance, "PinShape", pin, Entity(NUQTypeName::k3DShape, "Shape"));
};
