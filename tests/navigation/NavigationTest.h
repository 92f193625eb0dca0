#pragma once

#include "AssemblyTest.h"
#include "NUQIPrdIterator.h"
#include "NUQPrdNavigationSteps.h"

/// Builds structures straight in the client core, so that navigation is tested apart from the rules of editing.
class NavigationTest : public AssemblyTest {
 protected:
  static Object Instance(std::string_view name, const Object& father, const Object& reference) {
    return Entity(NUQTypeName::kInstance, name, father, reference);
  }

  /// `count` references, the top one first, each instantiated `times` times under the one before.
  static Objects Levels(int count, int times) {
    Objects levels{Reference("Top")};
    while (levels.Size() < count) {
      const Object next = Reference("");
      for (int time = 0; time < times; ++time) Instance("", levels.Last(), next);
      levels.Append(next);
    }
    return levels;
  }

  /// The names of what the iterator that `make` hands out yields.
  template <class Make>
  static std::vector<std::string> Yielded(Make make) {
    NUQIPrdIterator_var iterator;
    EXPECT_EQ(make(iterator.Out()), S_OK);
    return NamesOf(iterator->TakeRest());
  }
};

/// A car with two doors and a bolt; a door has a bolt too, and a shape.
class CarTest : public NavigationTest {
 protected:
  const Object car = Reference("Car");
  const Object door = Reference("Door");
  const Object bolt = Reference("Bolt");
  const Object shape = Entity(NUQTypeName::kRepReference, "Shape");

  const Object leftDoor = Instance("Left", car, door);
  const Object rightDoor = Instance("Right", car, door);
  const Object doorBolt = Instance("DoorBolt", door, bolt);
  const Object carBolt = Instance("CarBolt", car, bolt);
  const Object doorShape = Entity(NUQTypeName::kRepInstance, "DoorShape", door, shape);
};
