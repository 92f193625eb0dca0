#include <random>

#include "AssemblyTest.h"
#include "NUQBusinessRules.h"
#include "NUQIPLMProducts.h"
#include "NUQPLMClientCore.h"
#include "NUQPrdInternalFlags.h"

namespace {

/// Answers the given codes one after the other.
class ScriptedVisitor final : public NUQIVisitor {
 public:
  explicit ScriptedVisitor(std::vector<HRESULT> answers) : answers_(std::move(answers)) {}
  HRESULT Visit(NUQBaseUnknown* child) override {
    visited.Append(child);
    return answers_.at(visited.size() - 1);
  }

  Objects visited;

 private:
  std::vector<HRESULT> answers_;
};

class ThreeBolts : public AssemblyTest {
 protected:
  ThreeBolts() { recorder.Clear(); }

  /// Null when the lookup fails.
  Object Find(std::string_view name) const {
    NUQIPLMProducts_var found;
    const HRESULT result = frame->GetProductByName(name, found.Out());
    EXPECT_EQ(result, found ? S_OK : E_FAIL);
    return found;
  }

  const NUQIPLMProducts_var frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
  const Objects bolts{Add(frame, bolt), Add(frame, bolt), Add(frame, bolt)};
};

using Lookup = ThreeBolts;
using Removal = ThreeBolts;

TEST_F(Lookup, CountsAndIteratesInstancesOnly) {
  Entity(NUQTypeName::kPort, "Axis", frame);

  int count = -1;
  NUQIPrdIterator_var iterator;
  ASSERT_EQ(frame->Count(count), S_OK);
  ASSERT_EQ(frame->Iterator(iterator.Out()), S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(iterator->TakeRest(), bolts);

  EXPECT_EQ(As<NUQIPLMProducts>(bolt)->Count(count), S_OK);
  EXPECT_EQ(count, 0);
}

TEST_F(Lookup, AnInstanceAnswersForItsReferenceUntilItIsRemoved) {
  const Object car = Reference("Car");
  const NUQIPLMProducts_var inCar = Add(car, frame);

  EXPECT_EQ(NameOf(Add(inCar, bolt)), "Bolt.4");
  EXPECT_EQ(inCar->RemoveProductByName("Bolt.1"), S_OK);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.2", "Bolt.3", "Bolt.4"));

  ASSERT_EQ(TryRemove(car, inCar), S_OK);
  EXPECT_EQ(TryAdd(inCar, bolt), E_FAIL);
}

TEST_F(Lookup, FollowsRenamesAndNoticesAClash) {
  Entity(NUQTypeName::kPort, "Axis", frame);
  EXPECT_EQ(Find("Bolt.2"), bolts[2]);
  EXPECT_EQ(Find("Axis"), nullptr);
  EXPECT_THAT(recorder.Reports(), IsEmpty());

  Store(bolts[1], NUQAttr::kExternalId, "Bolt.3");
  EXPECT_EQ(Find("Bolt.1"), nullptr);
  EXPECT_EQ(Find("Bolt.3"), bolts[1]);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_GetProductByName_Clash"));

  NUQIPLMProducts* notNull = frame.Get();
  EXPECT_EQ(frame->GetProductByName("Bolt.2", notNull), E_INVALIDARG);
}

TEST_F(Lookup, AgreesWithAPlainSearchAfterAnySeriesOfRenamesAndRemovals) {
  std::mt19937 random(1);
  const auto anyName = [&] { return "Part." + std::to_string(random() % 200); };
  Objects children = bolts;
  for (int step = 0; step < 1500; ++step) {
    children.Append(Entity(NUQTypeName::kInstance, anyName(), frame, bolt));
    const int position = 1 + static_cast<int>(random() % children.size());
    Store(children[position], NUQAttr::kExternalId, NUQUnicodeString(anyName()));
    if (step % 10 != 0) {
      ASSERT_EQ(TryDelete(children[position]), S_OK);
      children.RemovePosition(position);
    }

    const std::string name = anyName();
    const auto first =
        std::find_if(children.begin(), children.end(), [&](const Object& child) { return NameOf(child) == name; });
    ASSERT_EQ(Find(name), first == children.end() ? nullptr : *first) << "at step " << step;
  }
}

TEST_F(Lookup, FindsTheFirstChildWithoutANameAmongAnyOthers) {
  std::mt19937 random(2);
  const auto anyName = [&] { return NUQOmxAny(NUQUnicodeString("Part." + std::to_string(random() % 50))); };
  Objects children = bolts;
  for (int step = 0; step < 600; ++step) {
    children.Append(Entity(NUQTypeName::kInstance, "Part.1", frame, bolt));
    const int position = 1 + static_cast<int>(random() % children.size());
    const NUQOmxAny names[] = {NUQOmxAny(), "", anyName()};
    if (const auto choice = random() % 4; choice < 3) {
      Store(children[position], NUQAttr::kExternalId, names[choice]);
    } else {
      ASSERT_EQ(TryDelete(children[position]), S_OK);
      children.RemovePosition(position);
    }

    const auto first =
        std::find_if(children.begin(), children.end(), [](const Object& child) { return NameOf(child).empty(); });
    ASSERT_EQ(Find(""), first == children.end() ? nullptr : *first) << "at step " << step;
  }
}

TEST_F(Lookup, AVisitReachesEveryChildAndAnswersByTheOrderOfItsResults) {
  const std::pair<std::vector<HRESULT>, HRESULT> cases[] = {{{S_OK, S_OK, S_OK}, S_OK},
                                                            {{E_FAIL, E_UNEXPECTED, S_OK}, S_OK},
                                                            {{S_OK, E_FAIL, S_OK}, S_FALSE},
                                                            {{S_FALSE, S_OK, S_OK}, S_FALSE},
                                                            {{E_NOTIMPL, E_NOTIMPL, E_NOTIMPL}, E_FAIL}};
  for (const auto& [answers, expected] : cases) {
    const auto visitor = NUQMake<ScriptedVisitor>(answers);
    EXPECT_EQ(frame->VisitChildren(visitor.Get()), expected) << testing::PrintToString(answers);
    EXPECT_EQ(visitor->visited, bolts);
    EXPECT_EQ(As<NUQIPLMProducts>(bolt)->VisitChildren(visitor.Get()), E_FAIL);
  }
  EXPECT_EQ(frame->VisitChildren(nullptr), E_FAIL);
}

TEST_F(Removal, DeletesTheInstanceAndAnnouncesItOnce) {
  std::vector<std::string> heard;
  const auto subscription =
      As<NUQIInstance>(frame)->AddInstanceListener([&](const NUQIHyxSignature& event, const Objects& arguments) {
        heard.push_back(event.Name().Utf8() + ' ' + NameOf(arguments.First()));
      });

  ASSERT_EQ(frame->RemoveProductByName("Bolt.2"), S_OK);

  EXPECT_TRUE(bolts[2]->IsNull());
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.1", "Bolt.3"));
  EXPECT_EQ(Find("Bolt.2"), nullptr);
  EXPECT_THAT(heard, ElementsAre("Remove Bolt.2"));
  ASSERT_THAT(recorder.Actions(), ElementsAre(Action::Create, Action::Remove));
  EXPECT_THAT(recorder.events[0].objects, IsEmpty());
  EXPECT_EQ(recorder.events[1].father, frame);
  EXPECT_THAT(recorder.events[1].objects, ElementsAre(bolts[2]));
}

TEST_F(Removal, ReachesAKnowledgeListenerThatAloneListens) {
  recorder.StopRecordingEvents();
  std::vector<std::string> heard;
  const auto subscription =
      As<NUQIInstance>(frame)->AddInstanceListener([&](const NUQIHyxSignature& event, const Objects& arguments) {
        heard.push_back(event.Name().Utf8() + ' ' + NameOf(arguments.First()));
      });

  ASSERT_EQ(TryRemove(frame, bolts[1]), S_OK);
  ASSERT_EQ(TryDelete(bolts[3]), S_OK);
  EXPECT_THAT(heard, ElementsAre("Remove Bolt.1", "Remove Bolt.3"));
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.2"));
}

TEST_F(Removal, RefusesWhatIsNoChild) {
  const Object stranger = Add(Reference("Door"), bolt);
  ASSERT_EQ(TryRemove(frame, bolts[3]), S_OK);

  for (const Object& object : {stranger, bolt, bolts[3], Object()}) EXPECT_EQ(TryRemove(frame, object), E_INVALIDARG);
  EXPECT_EQ(frame->RemoveProductByName("Nut.1"), E_FAIL);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.1", "Bolt.2"));
}

TEST_F(Removal, AnUncontrolledInstanceGoesOnlyByForceOrWithItsFather) {
  for (const Object& instance : bolts) Store(instance, NUQAttr::kIsJRVLControlled, false);

  EXPECT_EQ(TryRemove(frame, bolts[1]), E_FAIL);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_Delete_BL_JRVLControlled"));
  EXPECT_EQ(TryDelete(bolts[1]), E_FAIL);
  EXPECT_THAT(recorder.events, IsEmpty());

  EXPECT_EQ(NUQPLMClientCore::GetCurrent()->DeleteEntities({NUQEntitySR(bolts[1])}, NUQDeletionContext::Forced), S_OK);
  EXPECT_EQ(TryDelete(frame), S_OK);
  Objects announced;
  for (const NUQPLMEvent& event : recorder.events) announced.AppendAll(event.objects);
  EXPECT_EQ(announced, bolts);
}

TEST_F(Removal, ASwitchPutsTheCustomersRuleInThePlaceOfTheFlag) {
  Store(bolts[1], NUQAttr::kIsJRVLControlled, false);
  NUQBusinessRules::Current().checkDelete = [&](const Objects& objects) {
    return objects.Contains(bolts[1]) ? S_OK : E_UNEXPECTED;
  };
  EXPECT_EQ(TryRemove(frame, bolts[3]), S_OK);

  NUQPrdInternalFlags::Current().activateBusinessLogicByZmoScriptDeleteForRepInstReplace = true;
  EXPECT_EQ(TryRemove(frame, bolts[1]), S_OK);
  EXPECT_EQ(TryRemove(frame, bolts[2]), E_UNEXPECTED);
}

TEST_F(Removal, TheHooksRuleMeetsTheFlagThatTheRequestsRuleLeft) {
  NUQPrdInternalFlags::Current().activateBusinessLogicByZmoScriptDeleteForRepInstReplace = true;
  int asked = 0;
  NUQBusinessRules::Current().checkDelete = [&](const Objects& objects) {
    // Only the request's rule writes: when the hook's runs, the instance is going.
    if (++asked == 1 && objects.Contains(bolts[3])) Store(bolts[3], NUQAttr::kIsJRVLControlled, false);
    return S_OK;
  };

  // Both rules log the notice of an uncontrolled instance.
  Store(bolts[1], NUQAttr::kIsJRVLControlled, false);
  EXPECT_EQ(TryRemove(frame, bolts[1]), S_OK);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_Delete_BL_JRVLControlled", "PRD_Delete_BL_JRVLControlled"));

  // The request's rule finds the instance controlled, the hook's the flag that the customer's rule wrote between them.
  recorder.Clear();
  asked = 0;
  EXPECT_EQ(TryRemove(frame, bolts[3]), S_OK);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_Delete_BL_JRVLControlled"));
  EXPECT_EQ(asked, 2);
}

}  // namespace
