#include "AssemblyTest.h"
#include "NUQBusinessRules.h"
#include "NUQPsiBusinessLogicServices.h"

namespace {

class AggregationRules : public AssemblyTest {
 protected:
  static HRESULT Check(const Object& parent, const Object& child) {
    return NUQPsiBusinessLogicServices::PrdRunCheckAggregation(parent.Get(), {child});
  }

  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
  const Object shape = Reference("Shape", NUQTypeName::k3DShape);
};

TEST_F(AggregationRules, AChildIsAtMostOfItsParentsScale) {
  const std::tuple<NUQOmxAny, NUQOmxAny, bool> cases[] = {
      {"NormalScale", "SmallScale", true},   {"NormalScale", "NormalScale", true},
      {"NormalScale", "LargeScale", false},  {"LargeScale", "ExtraLargeScale", false},
      {"ExtraSmallScale", "Unheard", true},  {"NanometricScale", "Unheard", false},
      {"NanometricScale", "", false},        {"NanometricScale", "NanometricScale", true},
      {"Unheard", "ExtraLargeScale", true},  {"NanometricScale", NUQOmxAny(), true},
      {NUQOmxAny(), "ExtraLargeScale", true}};

  for (const auto& [parent, child, fits] : cases) {
    Store(frame, NUQAttr::kScale, parent);
    Store(bolt, NUQAttr::kScale, child);
    EXPECT_THAT(TryAdd(frame, bolt), fits ? testing::Matcher<HRESULT>(S_OK) : IsRefusedWith("ProductERR_3203"))
        << testing::PrintToString(child) << " under " << testing::PrintToString(parent);
  }
}

TEST_F(AggregationRules, APartTakesNoProductAndItsDefinitionNoSecondShape) {
  EXPECT_THAT(Check(frame, Entity(NUQTypeName::kQualificationProfile, "")), IsRefusedWith("ProductERR_3200"));

  Store(bolt, NUQAttr::kIsTerminal, true);
  EXPECT_THAT(Check(bolt, frame), IsRefusedWith("ProductERR_3202"));
  Store(bolt, NUQAttr::kUsage, "3DPart");
  EXPECT_THAT(Check(bolt, frame), IsRefusedWith("ProductERR_3201"));

  Store(shape, NUQAttr::kUsage, "3DShape");
  EXPECT_EQ(Check(bolt, shape), S_OK);
  Store(bolt, NUQAttr::kNature, "Definition");
  EXPECT_THAT(Check(bolt, shape), IsRefusedWith("ProductERR_3204"));
}

TEST_F(AggregationRules, EachObjectIsJudgedByItsOwnTypeWhateverWasJudgedBefore) {
  const Object profile = Entity(NUQTypeName::kQualificationProfile, "");
  Store(frame, NUQAttr::kUsage, "3DPart");
  Store(frame, NUQAttr::kNature, "Definition");
  Store(shape, NUQAttr::kUsage, "3DShape");
  using Case = std::tuple<const Object*, const Object*, const char*>;
  const Case cases[] = {
      {&frame, &bolt, nullptr},
      {&frame, &profile, "ProductERR_3200"},
      {&profile, &bolt, nullptr},
      {&frame, &shape, "ProductERR_3204"},
      {&bolt, &frame, nullptr},
      {&profile, &profile, nullptr},
      {&frame, &profile, "ProductERR_3200"},
  };

  // Twice round, so that each pair follows objects of other types.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [parent, child, refusal] : cases) {
      EXPECT_THAT(Check(*parent, *child), refusal ? IsRefusedWith(refusal) : testing::Matcher<HRESULT>(S_OK))
          << "round " << round << ", refusal " << (refusal ? refusal : "none");
    }
  }
  EXPECT_EQ(TryAdd(frame, bolt), S_OK);
}

TEST_F(AggregationRules, TheCustomersRuleHasTheLastWordEvenWhereTheOthersDoNotApply) {
  NUQBusinessRules::Current().checkAggregation = [](NUQBaseUnknown*, const Objects&) { return E_UNEXPECTED; };
  const Object profile = Entity(NUQTypeName::kQualificationProfile, "");

  EXPECT_EQ(TryAdd(frame, bolt), E_UNEXPECTED);
  EXPECT_THAT(ChildNames(frame), IsEmpty());
  EXPECT_EQ(Check(profile, profile), E_UNEXPECTED);
  EXPECT_EQ(Check(frame, nullptr), E_FAIL);
}

TEST_F(AggregationRules, TheCustomersRuleSeesTheParentAndEveryChildOfTheAdd) {
  std::vector<std::string> asked;
  NUQBusinessRules::Current().checkAggregation = [&asked](NUQBaseUnknown* parent, const Objects& children) {
    asked.push_back(NameOf(Object(parent)) + ' ' + testing::PrintToString(NamesOf(children)));
    return S_OK;
  };
  const Object door = Reference("Door");

  ASSERT_EQ(TryAdd(frame, bolt), S_OK);
  Objects instances;
  ASSERT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({door, bolt}, instances), S_OK);
  EXPECT_THAT(asked, ElementsAre("Frame { \"Bolt\" }", "Frame { \"Door\", \"Bolt\" }"));
}

}  // namespace
