#pragma once

#include "AssemblyTest.h"
#include "NUQIPC2Component.h"
#include "NUQIPLMAxisSystem.h"
#include "NUQIPrdPositioningSpecTarget.h"

/// An assembly with a positioning architecture. The axis systems are body > {door > handle, roof} and the loose one
/// elsewhere. The logical node car, which holds one bolt, has the architecture target body; doorNode has door.
class PositioningTest : public AssemblyTest {
 protected:
  /// The handles that the rules take.
  static NUQOmxSR<NUQIPLMNavReference> Ref(const Object& object) { return NUQOmxSR<NUQIPLMNavReference>(object); }
  static NUQOmxSR<NUQIPLMNavInstance> Inst(const Object& object) { return NUQOmxSR<NUQIPLMNavInstance>(object); }
  static NUQPLMID_Simple IdOf(const Object& object) { return As<NUQIPC2Component>(object)->GetPLMID(); }

  static Object AxisSystem(std::string_view name) { return Reference(name, NUQTypeName::kAxisSystemReference); }
  static Object Shell() { return Reference("Shell", NUQTypeName::kShellAxisSystemReference); }

  /// With one "PositioningArch" relation to each of `architectures`.
  static Object LogicalNode(const Objects& architectures) {
    Object node = Reference("Node", NUQTypeName::kReferenceExtPos);
    for (const Object& target : architectures) Entity(NUQTypeName::kPositioningArch, {}, node, target);
    return node;
  }

  static HRESULT TryPosition(const Object& instance, const Object& target) {
    return As<NUQIPrdPositioningSpecTarget>(instance)->AddPositioningSpec(target);
  }
  static HRESULT TryUnposition(const Object& instance, const Object& target) {
    return As<NUQIPrdPositioningSpecTarget>(instance)->RemovePositioningSpec(target);
  }
  static HRESULT TryInsertShell(const Object& axisSystem, const Objects& instances, const Object& shell) {
    return As<NUQIPLMAxisSystem>(axisSystem)->InsertShell({instances.begin(), instances.end()}, Ref(shell).Get());
  }
  static bool IsPositioned(const Object& instance) {
    return As<NUQIPrdPositioningSpecTarget>(instance)->HasPositioningSpec();
  }
  static bool IsFixed(const Object& instance) { return Stored(instance, NUQAttr::kIsFixedInstance) == true; }

  const Object body = AxisSystem("Body");
  const Object door = AxisSystem("Door");
  const Object handle = AxisSystem("Handle");
  const Object roof = AxisSystem("Roof");
  const Object elsewhere = AxisSystem("Elsewhere");
  const Object doorInBody = Add(body, door);
  const Object handleInDoor = Add(door, handle);
  const Object roofInBody = Add(body, roof);

  const Object car = LogicalNode({body});
  const Object doorNode = LogicalNode({door});
  const Object part = Reference("Bolt");
  const Object bolt = Add(car, part);
};
