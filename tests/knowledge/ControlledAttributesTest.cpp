/*
 * Checks the controlled attributes of products and of representation references. Values are put in
 * place directly with Store, then read or changed through the interface under test, and Stored
 * shows what the change left behind. For representations the focus is SetMandatory, whose answer
 * depends on the argument and on the state of the object.
 */
#include "NUQIPsiPrdRefControlledAttributes.h"
#include "NUQIPsiRepRefControlledAttributes.h"
#include "NUQPLMLifeCycle.h"
#include "RepresentationBuilder.h"

namespace {

class ControlledAttributes : public AssemblyTest {
 protected:
  static NUQIPsiRepRefControlledAttributes_var OnceInstantiable(std::string_view usage) {
    const Object shape = Rep::Shape("Shape");
    Store(shape, NUQAttr::kIsOnceInstantiable, true);
    Store(shape, NUQAttr::kUsage, usage);
    return shape;
  }

  // Holds only for shapes made with the usage "Internal3DShape", and shows that SetMandatory
  // converted nothing.
  static void ExpectStillInternal(const Object& shape) {
    EXPECT_EQ(Stored(shape, NUQAttr::kIsOnceInstantiable), true);
    EXPECT_EQ(Stored(shape, NUQAttr::kUsage), "Internal3DShape");
  }
};

TEST_F(ControlledAttributes, InstancesShowTheirFlagsAndReferencesAlwaysHaveAnInstantiationValue) {
  const NUQIPsiPrdRefControlledAttributes_var reference = Reference("Bolt");
  const NUQIPsiPrdRefControlledAttributes_var instance = Add(Reference("Frame"), reference);
  // The reference answers true with nothing stored, whereas the instance answers from its stored
  // flag.
  EXPECT_TRUE(reference->HasInstanciationValue());
  EXPECT_FALSE(instance->HasInstanciationValue());

  Store(instance, NUQAttr::kHasInstanciationValue, true);
  EXPECT_TRUE(instance->HasInstanciationValue());
  for (const auto& product : {reference, instance}) {
    EXPECT_FALSE(product->HasPGPRep());
    Store(product, NUQAttr::kHasPGPRep, true);
    EXPECT_TRUE(product->HasPGPRep());
  }
}

TEST_F(ControlledAttributes, EitherValueMakesARepresentationShareableAndNeverMandatory) {
  // The requested value makes no difference: {true, "Internal3DShape"} and {false,
  // "Internal3DShape"} both end as "3DShape". Any other usage, such as "Drawing", is kept.
  const std::tuple<bool, const char*, const char*> cases[] = {
      {true, "Internal3DShape", "3DShape"}, {false, "Internal3DShape", "3DShape"}, {true, "Drawing", "Drawing"}};
  for (const auto& [requested, usage, newUsage] : cases) {
    const auto shape = OnceInstantiable(usage);
    EXPECT_EQ(shape->SetMandatory(requested), S_OK);
    EXPECT_EQ(Stored(shape, NUQAttr::kIsOnceInstantiable), false);
    EXPECT_EQ(Stored(shape, NUQAttr::kUsage), newUsage);
    EXPECT_FALSE(shape->IsMandatory());
  }
}

TEST_F(ControlledAttributes, AMandatoryRepresentationIsLeftAlone) {
  const auto shape = OnceInstantiable("Internal3DShape");
  Store(shape, NUQAttr::kIsMandatory, true);
  EXPECT_EQ(shape->SetMandatory(false), S_OK);
  EXPECT_TRUE(shape->IsMandatory());
  ExpectStillInternal(shape);
  // Success alone would not show that the call did nothing, so the recorder must be empty as well.
  EXPECT_THAT(recorder.events, IsEmpty());
}

TEST_F(ControlledAttributes, OnlyTrueIsRefusedOnARepresentationThatIsToBeRemoved) {
  const auto shape = OnceInstantiable("Internal3DShape");
  EXPECT_EQ(NUQPLMLifeCycle::SetTodoStatus(shape.Get(), NUQPLMLogStatus::ToBeRemoved), S_OK);
  EXPECT_THAT(shape->SetMandatory(true), IsRefusedWith("ProductERR_815"));
  ExpectStillInternal(shape);
  // Clearing the flag is still accepted in this state, although setting it was refused just
  // before.
  EXPECT_EQ(shape->SetMandatory(false), S_OK);
}

TEST_F(ControlledAttributes, ADeletedRepresentationFailsForBothValues) {
  const auto shape = OnceInstantiable("Internal3DShape");
  ASSERT_EQ(TryDelete(shape), S_OK);
  EXPECT_EQ(shape->SetMandatory(true), E_FAIL);
  EXPECT_EQ(shape->SetMandatory(false), E_FAIL);
}

}  // namespace
