/*
 * Asks the knowledge function for a default instance name and compares the proposal with names
 * already present under a frame. The function writes its answer into its fourth argument, so the
 * helpers prefill that argument and read it back after the call.
 */
#include "KnowledgeFunctionTest.h"
#include "RepresentationBuilder.h"

namespace {

class DefaultName : public KnowledgeFunctionTest {
 protected:
  void Call(const Parameters& arguments) {
    EXPECT_THAT(Evaluate("GetDefaultName", arguments, "PRODUCT_FunctionsInternal"), IsEmpty());
  }

  /// "?" when there is no proposal.
  std::string Propose(const Object& reference, const Object& representation, const Object& copyFrom = nullptr) {
    // The prefilled text survives when the function writes nothing, which tells "no proposal" from
    // an empty one.
    const NUQIHyxParm_var proposal = TextParameter({}, "?");
    Call({ObjectParameter(reference), ObjectParameter(representation), ObjectParameter(copyFrom), proposal});
    return proposal->AsString().Utf8();
  }

  Object Show(std::string_view name) { return Entity(NUQTypeName::kRepInstance, name, frame, shape); }

  const Object frame = Reference("Frame");
  const Object shape = Rep::Shape("Shape");
};

TEST_F(DefaultName, IsTheIdentityWithoutRevisionsAndTheFirstFreeNumber) {
  Store(shape, NUQAttr::kMajorRevision, "B");
  Store(shape, NUQAttr::kMinorRevision, "4");
  EXPECT_EQ(Propose(frame, shape), "Shape.1");
  for (const char* name : {"Shape.1", "Shape.2", "Shape.4"}) Show(name);
  // 1, 2 and 4 are taken, so the gap at 3 is filled before 5 is considered.
  EXPECT_EQ(Propose(frame, shape), "Shape.3");

  // Only a revision declared as identifying enters the name: initial value "C" turns "Shape" into
  // "ShapeC".
  NUQPLMType::Declare({.name = "RevisedShape",
                       .base = NUQTypeName::k3DShape,
                       .attributes = {{.name = NUQAttr::kRevision, .isIdentifying = true, .initialValue = "C"}}});
  EXPECT_EQ(Propose(frame, Reference("Shape", "RevisedShape")), "ShapeC.1");
}

TEST_F(DefaultName, OneBearerOfTheCopiedNameDoesNotCount) {
  const Object original = Show("Shape.1");
  Show("Shape.2");
  EXPECT_EQ(Propose(frame, shape, original), "Shape.1");
  Show("Shape.1");
  // Two instances now bear "Shape.1". One is discounted as the original, the other still blocks
  // it, and "Shape.2" is taken, which leaves 3.
  EXPECT_EQ(Propose(frame, shape, original), "Shape.3");
}

// "é" takes two bytes in UTF-8, so a cut by bytes would give other lengths. 96 characters fit with
// numbers up to 999; once those are used up, the base shrinks to 94 and counting restarts at 1.
TEST_F(DefaultName, ALongBaseIsCutByCharacters) {
  const auto repeated = [](int count) {
    std::string text;
    while (count-- > 0) text += "é";
    return text;
  };
  EXPECT_EQ(Propose(frame, Rep::Shape(repeated(97))), repeated(95) + ".1");

  const Object longest = Rep::Shape(repeated(96));
  for (int number = 1; number < 999; ++number) Show(repeated(96) + "." + std::to_string(number));
  EXPECT_EQ(Propose(frame, longest), repeated(96) + ".999");
  Show(repeated(96) + ".999");
  EXPECT_EQ(Propose(frame, longest), repeated(94) + ".1");
}

TEST_F(DefaultName, WithoutAReferenceNoClashIsLookedFor) {
  Show("Shape.1");
  EXPECT_EQ(Propose(nullptr, shape), "Shape.1");
  EXPECT_EQ(Propose(nullptr, nullptr), ".1");
}

TEST_F(DefaultName, IncompleteCallsProposeNothing) {
  EXPECT_EQ(Propose(frame, nullptr), "?");
  const NUQIHyxParm_var proposal = UnsetParameter();
  Call({ObjectParameter(frame), ObjectParameter(shape), UnsetParameter(), proposal});
  EXPECT_FALSE(proposal->Value());
  // With three arguments there is nowhere to put a proposal, and still no error may be raised.
  Call({ObjectParameter(frame), ObjectParameter(shape), ObjectParameter(nullptr)});
}

}  // namespace
