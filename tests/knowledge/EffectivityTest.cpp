/*
 * Writes and reads the effectivity of product instances through the two knowledge functions. Set
 * returns the ids of the errors raised and leaves success or failure in the inherited result, so
 * both are checked, while Get joins the two outputs into one text. A locked instance type, whose
 * extension refuses every write, serves the case of a failing write.
 */
#include "KnowledgeFunctionTest.h"
#include "NUQICfgFilterableAuthoring.h"
#include "NUQICfgPLMEntity.h"
#include "NUQPLMLifeCycle.h"
#include "NUQRegistration.h"

class LockedEffectivity final : public NUQICfgFilterableAuthoring {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetEffectivity(const NUQICfgOperationInput*) override { return E_FAIL; }
};
// The late type named here is that of the "LockedInstance" type which the last test declares; the
// two names must stay in step for the refusing extension to be found.
NUQ_DEFINE_EXTENSION(LockedEffectivity, ClassKind::Stateless, "PCCMemLockedInstance");
NUQ_BIND_BOA(NUQICfgFilterableAuthoring, LockedEffectivity);

namespace {

class Effectivity : public KnowledgeFunctionTest {
 protected:
  std::vector<std::string> Set(const Object& object, std::string_view expression,
                               std::string_view space = "ActivateDeactivate") {
    return Evaluate("SetEffectivity", {ObjectParameter(object), TextParameter({}, space), TextParameter({}, expression),
                                       FlagParameter({}, true)});
  }

  /// The two outputs, which start as "?".
  std::string Get(const Object& object) {
    const NUQIHyxParm_var space = TextParameter({}, "?");
    const NUQIHyxParm_var expression = TextParameter({}, "?");
    EXPECT_THAT(Evaluate("GetEffectivity", {ObjectParameter(object), space, expression}), IsEmpty());
    // "? ?" therefore means that the function left both outputs alone, as for an instance without
    // effectivity.
    return space->AsString().Utf8() + " " + expression->AsString().Utf8();
  }

  const Object frame = Reference("Frame");
  const Object part = Reference("Bell");
  const Object bell = Add(frame, part);
};

TEST_F(Effectivity, IsKeptForEachInstance) {
  const Object other = Add(frame, part);
  for (const std::string expression : {"FALSE", "TRUE"}) {
    EXPECT_THAT(Set(bell, expression), IsEmpty());
    EXPECT_TRUE(result->AsBoolean());
    EXPECT_EQ(Get(bell), "ActivateDeactivate " + expression);
  }
  // The other instance shares the same reference, so this shows that the value is not kept there.
  EXPECT_EQ(Get(other), "? ?");
}

TEST_F(Effectivity, GoesWithACopyOfTheInstance) {
  Set(bell, "FALSE");
  NUQEntitySR version;
  ASSERT_EQ(NUQPLMLifeCycle::CreateVersion(frame.Get(), version), S_OK);
  // Changes the original after the version was made; the copy must still say FALSE.
  Set(bell, "TRUE");
  EXPECT_EQ(Get(Children(version).First()), "ActivateDeactivate FALSE");
}

TEST_F(Effectivity, OnlyAnotherSpaceOnAnInstanceIsAnError) {
  Set(bell, "FALSE");
  EXPECT_THAT(Set(bell, "TRUE", "Other"), ElementsAre("ProductERR_2321"));
  EXPECT_FALSE(result->AsBoolean());

  const Parameters complete{ObjectParameter(bell), TextParameter({}, "ActivateDeactivate"), TextParameter({}, "TRUE"),
                            FlagParameter({}, false)};
  // Positions count from 1: the object is 1, the space 2, the expression 3 and the flag 4. Each
  // entry spoils one argument of an otherwise complete call, for instance with the lower-case
  // "true".
  const std::pair<int, NUQIHyxParm_var> flaws[] = {
      {1, ObjectParameter(part)},     {1, ObjectParameter(nullptr)}, {1, nullptr}, {2, UnsetParameter()},
      {3, TextParameter({}, "true")}, {4, UnsetParameter()},         {4, nullptr}};
  for (const auto& [position, argument] : flaws) {
    Parameters arguments = complete;
    arguments[position] = argument;
    // Starts from true so that the false read below must have been written by this call.
    result->Valuate(true);
    EXPECT_THAT(Evaluate("SetEffectivity", arguments), IsEmpty()) << position;
    EXPECT_FALSE(result->AsBoolean()) << position;
  }
  // A reference is no instance, and for it even a foreign space raises no error.
  EXPECT_THAT(Set(part, "TRUE", "Other"), IsEmpty());
  EXPECT_THAT(Evaluate("GetEffectivity", {ObjectParameter(bell)}), IsEmpty());
  // None of the flawed calls may have altered the value set at the start.
  EXPECT_EQ(Get(bell), "ActivateDeactivate FALSE");
}

TEST_F(Effectivity, BothFunctionsLoadTheConfigurationWhenItIsMissing) {
  const NUQICfgPLMEntity_var entity = bell;
  EXPECT_EQ(entity->UnloadDependencies(), S_OK);
  EXPECT_THAT(Set(bell, "FALSE"), IsEmpty());
  EXPECT_TRUE(entity->AreDependenciesLoaded());

  EXPECT_EQ(entity->UnloadDependencies(), S_OK);
  // Without this, the last expectation could pass on dependencies that were never unloaded.
  ASSERT_FALSE(entity->AreDependenciesLoaded());
  EXPECT_EQ(Get(bell), "ActivateDeactivate FALSE");
  EXPECT_TRUE(entity->AreDependenciesLoaded());
}

TEST_F(Effectivity, ASecondFailedWriteIsAnError) {
  NUQPLMType::Declare({.name = "LockedInstance", .base = NUQTypeName::kInstance, .hasOwnLateType = true});
  EXPECT_THAT(Set(Entity("LockedInstance", "Bell.2", frame, part), "TRUE"), ElementsAre("ProductERR_2322"));
  EXPECT_FALSE(result->AsBoolean());
}

}  // namespace
