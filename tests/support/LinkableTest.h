#pragma once

#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQPLOInfo.h"
#include "RepresentationBuilder.h"

using Path = NUQListValNUQIPrdObject_var;
using Contract = NUQIPLOInfoFactory::UpdateContract;
using Mediator = NUQIPrdLinkableObjectMediator_var;

/// A car with a door that has a handle, and a seat. The handle shows a shape with a face.
class LinkableTest : public AssemblyTest {
 protected:
  LinkableTest();

  static NUQIPLOInfo_var Describe(const Path& path, const Object& repInstance = nullptr,
                                  const Object& target = nullptr);
  /// The snapshot of that description; it throws when there is none.
  static Object Plo(const Path& path, const Object& repInstance = nullptr, const Object& target = nullptr);
  /// Null when the path has none.
  static Object Occurrence(const Path& path);
  /// What a path of any instances leads to from an occurrence; null when it breaks off.
  static Object Under(const Object& occurrence, const Objects& path);
  static Object NewRootOccurrence(const Object& reference, const Object& context = nullptr);

  const NUQIPrdLinkableObjectFactory_var factory = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());

  const Object car = Reference("Car");
  const Object door = Reference("Door");
  const Object handle = Reference("Handle");
  const Object seat = Reference("Seat");
  /// Turned by 90 degrees about z, and moved by (10, 0, 0).
  const Object door1 = Add(car, door);
  /// Moved by (0, 5, 0).
  const Object handle1 = Add(door, handle);
  const Object seat1 = Add(car, seat);
  const Object shape = Rep::Shape("Shape");
  const Object shape1 = Rep::Attach(handle, shape, "Shape.1");
  const Object face = Rep::Feature(shape, {.alias = "Face"});
};

/// A description with these parts.
testing::Matcher<NUQIPLOInfo_var> Describes(const Path& path, const Object& repInstance = nullptr,
                                            const Object& target = nullptr);
