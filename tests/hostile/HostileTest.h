#pragma once

#include <functional>
#include <optional>

#include "Arguments.h"
#include "KnowledgeValues.h"
#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQInstantiateComponent.h"
#include "NUQSourceLocation.h"
#include "NUQVisPropertiesValues.h"
#include "Outcome.h"
#include "StructureDump.h"

/// One object of each kind. A car has two doors, and a door a hinge with a pin and a shape.
struct Specimens {
  /// References. The node is a logical node whose architecture target is the axis system.
  Argument car, door, hinge, paint, node, axes;
  /// Instances; the last is positioned on the axis system.
  Argument door1, hinge1, pin1, paint1, bolt1;
  /// The hinge's shape, its instance and a feature of it; the door's own and private representations.
  Argument shape, shape1, face, ownShape, privateShape;
  /// The door's port publishes the face.
  Argument port, extension, profile;
  /// Of the hinge in the first door.
  Argument occurrence, plo, description, graphics, positioner;
  /// A copy of the hinge's instance.
  Argument record;
};

/// Runs the rows of the table of hostile arguments; the three macros below write them.
///
/// Each call of a row must end as the row states, and leave the structure as it was. Then the operation gets the
/// specimens of all other kinds: whatever it answers to a deleted or unloaded one, and whenever it refuses a live one
/// as an argument, the structure must again be as it was.
class HostileTest : public AssemblyTest, public Specimens {
 protected:
  using Role = Argument Specimens::*;
  using Call = std::function<Outcome(const Argument&)>;
  using Where = NUQSourceLocation;

  HostileTest();

  void CheckArgument(Role right, Role wrong, const Call& call, const std::array<Outcome, 3>& expected,
                     Where where = Where::current());
  void CheckReceiver(Role role, const Call& call, const Outcome& expected, Where where = Where::current());
  void CheckPath(const std::function<Outcome(const PathArgument&)>& call, const std::array<Outcome, 5>& expected,
                 Where where = Where::current());

  static NUQVisPropertiesValues Red();

  Outputs out;
  const IID& any = CLSID_NUQBaseUnknown;
  const NUQMathTransformation shift = Translation(1, 2, 3);
  const NUQIValue_var text = TextParameter("text", "Text");
  const NUQIValue_var length = DimensionParameter(NUQTypeName::kLength, 2);

 private:
  static Specimens Build();
  void Renew();

  Outcome Run(const std::function<Outcome()>& call);
  void Expect(const std::function<Outcome()>& call, const Outcome& expected, std::string_view given, Where where);
  void ExpectNoChange(std::string_view given, Where where);
  void SweepDead(const Call& call, Where where);
  void Sweep(const Call& call, Where where);

  Specimens deleted_;
  Specimens unloaded_;
  std::optional<StructureDump> before_;
};

#define HOSTILE_CALL(parameter, ...) [&](parameter) { return Outcome::Of([&] { return __VA_ARGS__; }); }

/// The outcomes of `call` when `x`, which should be like the specimen `right`, is null, is such an object that has
/// been deleted, and is the specimen `wrong`.
#define ARGUMENT(right, wrong, call, ...) \
  CheckArgument(&Specimens::right, &Specimens::wrong, HOSTILE_CALL(const Argument& x, call), {__VA_ARGS__})

/// The outcome of an operation of the interface on a deleted specimen, or on one whose objects have been deleted.
#define ON_DELETED(specimen, Interface, operation, outcome) \
  CheckReceiver(&Specimens::specimen, HOSTILE_CALL(const Argument& x, As<Interface>(x)->operation), outcome)

/// The outcomes of `call` when `path` is empty, is disconnected, and ends in null, in a deleted instance and in a
/// reference.
#define PATH(call, ...) CheckPath(HOSTILE_CALL(const PathArgument& path, call), {__VA_ARGS__})
