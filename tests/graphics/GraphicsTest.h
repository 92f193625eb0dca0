/*
 * Gives the graphics tests short ways to write, read and count the graphic properties of a holder,
 * which is named by a path. A path goes through Target, which picks the matching kind of target
 * from its last element; Set and the reading helpers build on that. The legacy store is reached by
 * switching one internal flag around a write.
 */
#pragma once

#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdRepInstance.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdPGPConstants.h"
#include "SharedSubAssemblyTest.h"

using Property = NUQVisPropertyType;
using Values = NUQVisPropertiesValues;

inline Values ValuesOf(std::initializer_list<std::pair<Property, int>> codes) {
  Values values;
  for (const auto& [property, code] : codes) values.SetCode(property, code);
  return values;
}

// GoogleTest finds this function by its name and uses it to show the values when a comparison
// fails.
inline void PrintTo(const Values& values, std::ostream* stream) {
  for (const Property property : values.GetDefinedProperties()) {
    *stream << NUQPrdPGPConstants::PropertyToAttribute(property) << '=' << values.GetCode(property) << ' ';
  }
}

/// Here a holder is a reference alone, or instances perhaps followed by a representation instance.
class GraphicsTest : public SharedSubAssemblyTest {
 protected:
  NUQIPrdPGPTarget_var Target(const Path& holder) const {
    if (const NUQIPLMNavReference_var reference = holder.Last()) return factory->MakePGPTarget(reference);
    if (!As<NUQIPrdRepInstance>(holder.Last())) return factory->MakePGPTarget(holder, nullptr, nullptr);
    // The representation is passed apart from the instances before it: {hingePin, pinShape} gives
    // the path {hingePin} and pinShape, and {pinShape} alone gives an empty path.
    return factory->MakePGPTarget(Path(holder.begin(), holder.end() - 1), holder.Last().Get(), nullptr);
  }

  void Set(const Path& holder, const Values& values) const {
    ASSERT_EQ(Target(holder)->SetAllPersistedPGP(values), S_OK);
  }
  void SetLegacy(const Path& holder, const Values& values) const {
    // The flag is on again after the write even if the assertion in Set fails, because that leaves
    // Set and not this method. A flag that was off before ends up on as well.
    UseNewModel(false);
    Set(holder, values);
    UseNewModel(true);
  }
  static void UseNewModel(bool isUsed) { NUQPrdInternalFlags::Current().useNewModelForPGPCreation = isUsed; }

  Values Persisted(const Path& holder) const {
    Values values;
    EXPECT_EQ(Target(holder)->GetAllPersistedPGP(values), S_OK);
    return values;
  }
  static Values Inherited(const NUQIPrdPGPTarget_var& target) {
    Values values;
    EXPECT_EQ(target->GetAllInheritedPGP(values), S_OK);
    return values;
  }
  Values Inherited(const Path& holder) const { return Inherited(Target(holder)); }

  static int CountOverrides(const Object& instance) {
    return CountRelations(instance, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH);
  }
  /// The object of each event that announced a change of graphic properties.
  Objects Touched() const {
    Objects objects;
    for (const NUQPLMEvent& event : recorder.events) {
      if (event.action == Action::ModifyGraphicProperties) objects.AppendAll(event.objects);
    }
    return objects;
  }

  const NUQIPrdPGPTargetFactory_var factory =
      NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const Path leftPin{leftDoor, topHinge, hingePin};
  const Path rightPin{rightDoor, topHinge, hingePin};
};
