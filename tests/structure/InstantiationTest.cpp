/*
 * Exercises the adding of children to a reference, from the checks made beforehand to the events
 * sent afterwards. The classes at the top are bound to late types of their own; a test reaches one
 * by declaring the matching type and making a reference of it, so that the default road and an
 * application's own run in the same program. What these classes record or hand out lies in static
 * members, which outlast a single test. The tests then compare the result code, the children under
 * the father, and the events or paths that were heard.
 */
#include "AssemblyTest.h"
#include "NUQBusinessRules.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQIPrdProductChildren.h"
#include "NUQPLMType.h"
#include "NUQPrdEditionParameters.h"
#include "NUQRegistration.h"
#include "PLMIReference.h"

/// An application's own road for the new children of its references, which refuses what it counts.
class CountingInstantiation final : public PLMIReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT InstantiateReferences(const NUQListValNUQBaseUnknown_var&, const NUQListValNUQBaseUnknown_var&,
                                NUQListValNUQBaseUnknown_var&, NUQUFOServiceOutput*&, bool, const NUQBRExtraParameters*,
                                bool) override {
    ++requests;
    return E_NOTIMPL;
  }
  HRESULT InstantiateReference(const NUQBaseUnknown_var&, const NUQListValNUQBaseUnknown_var&, NUQIPLMNavInstance_var&,
                               NUQUFOServiceOutput*&, bool, const NUQBRExtraParameters*, bool) override {
    ++requests;
    return E_NOTIMPL;
  }

  // The count belongs to the class, not to an object. Nothing here sets it back to zero, so the
  // test that expects 2 relies on nobody else adding through this late type in the same process.
  static inline int requests = 0;
};
// The late type is the name of the declared type behind "PCCMem", so "CountingReference" in the
// test leads here. The two spellings have to stay in step.
NUQ_DEFINE_EXTENSION(CountingInstantiation, ClassKind::Stateless, "PCCMemCountingReference");
NUQ_BIND_BOA(PLMIReference, CountingInstantiation);

/// An application's own management of the instances under its references, which lets everything pass, makes nothing,
/// and notes what it is asked.
class NotingManagement final : public NUQIPrdInstancesMgmt {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CheckInstantiation(const NUQListValNUQBaseUnknown_var&, bool) const override { return Note("Check"); }
  HRESULT CheckContinuousQuantityInstantiation(const NUQListValNUQBaseUnknown_var&, bool) const override {
    return Note("CheckQuantity");
  }
  // Reports success but leaves the output pointer as it was, so the caller gets S_OK and no
  // instance. A test can thus see whether anything else makes the child.
  HRESULT CreateInstance(const NUQBaseUnknown_var&, const NUQListValNUQIHyxParm_var&, const NUQListValNUQIHyxParm_var&,
                         NUQBaseUnknown*&, bool, const IID&) override {
    return Note("Create");
  }
  HRESULT Reserved() override { return E_NOTIMPL; }
  HRESULT CheckInstancesToRemove(const NUQListValNUQBaseUnknown_var&) const override { return Note("CheckRemoval"); }
  HRESULT RemoveInstances(const NUQBaseUnknown_var&) override { return Note("Remove"); }
  HRESULT NotifyInstancesChanged(const NUQListValNUQBaseUnknown_var&, const NUQListValNUQBaseUnknown_var&) override {
    return Note("Notify");
  }
  HRESULT RemovePersistentInstance(const NUQBaseUnknown_var&, bool) override { return Note("Withdraw"); }

  // The steps in the order of the calls. The test compares the whole list, so one call too many
  // fails it as well.
  static inline std::vector<std::string> asked;

 private:
  static HRESULT Note(std::string step) {
    asked.push_back(std::move(step));
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NotingManagement, ClassKind::Stateless, "PCCMemNotingReference");
NUQ_BIND_BOA(NUQIPrdInstancesMgmt, NotingManagement);

/// The client core of another application, which keeps its references terminal and tells their first instance itself.
class SealedClientCore final : public NUQIPLMClientCoreReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListChildrenOfTypes(std::span<const NUQPLMCoreType>,
                              NUQListPtrNUQIPLMClientCoreSpecializedEntity&) const override {
    return S_OK;
  }
  HRESULT ListInstances(NUQListPtrNUQIPLMClientCoreSpecializedEntity&) const override { return S_OK; }
  NUQEntitySR GetFirstInstance() const override { return NUQEntitySR(firstInstance); }
  // Answers true without looking at an attribute, and ClearTerminal fails, so the state cannot be
  // lifted and an adding under such a reference has to be refused.
  HRESULT IsTerminal(bool& isTerminal) const override {
    isTerminal = true;
    return S_OK;
  }
  HRESULT ClearTerminal() override { return E_FAIL; }
  HRESULT SetUsage(const NUQUnicodeString&) override { return S_OK; }

  // Shared by all sealed references. The test puts an instance of another reference here, which is
  // enough to make the sealed one count as measured.
  static inline NUQBaseUnknown_var firstInstance;
};
NUQ_DEFINE_EXTENSION(SealedClientCore, ClassKind::Stateless, "PCCMemSealedReference");
NUQ_BIND_BOA(NUQIPLMClientCoreReference, SealedClientCore);

/// A structure that another application keeps, which says that it holds every reference.
class EnclosingChildren final : public NUQIPrdProductChildren {
  NUQ_DECLARE_CLASS;

 public:
  // The lists are not implemented, so a cycle check that walked them instead of asking HasBelow
  // would get E_NOTIMPL.
  HRESULT GetAllVisualizedChildren(NUQIPrdIterator*&, const IID&) const override { return E_NOTIMPL; }
  HRESULT GetAllChildrenReferences(NUQListValNUQBaseUnknown_var&) const override { return E_NOTIMPL; }
  HRESULT GetAllChildrenFirstInstances(NUQListValNUQBaseUnknown_var&) const override { return E_NOTIMPL; }
  bool HasBelow(const NUQBaseUnknown*) const override { return true; }
};
NUQ_DEFINE_EXTENSION(EnclosingChildren, ClassKind::Stateless, "PCCMemEnclosingReference");
NUQ_BIND_BOA(NUQIPrdProductChildren, EnclosingChildren);

namespace {

class Instantiation : public AssemblyTest {
 protected:
  // Calls PLMIReference without the AddProducts layer, which gives access to the quantity flag and
  // to the occasion that a rule sees. The context path is empty, and the instances and the output
  // are dropped; a test that needs them makes the call itself.
  static HRESULT Instantiate(const Object& father, const Objects& references, bool asContinuousQuantity = false,
                             const NUQBRExtraParameters* occasion = nullptr) {
    Objects instances;
    NUQOmxSR<NUQUFOServiceOutput> output;
    return As<PLMIReference>(father)->InstantiateReferences(references, {}, instances, output.Out(), false, occasion,
                                                            asContinuousQuantity);
  }

  static Object Terminal(std::string_view name) {
    Object reference = Reference(name);
    Store(reference, NUQAttr::kIsTerminal, true);
    return reference;
  }

  // Replaces the rule in the shared NUQBusinessRules object, so a second call within a test
  // displaces the first. The rule's result decides whether a batch goes on.
  static void OnInitialization(std::function<HRESULT(const NUQBusinessRules::AttributeInitialization&)> rule) {
    NUQBusinessRules::Current().initializeAttributes = std::move(rule);
  }

  static HRESULT Name(NUQIInstance& proxy, std::string_view name) {
    return proxy.SetValue(NUQAttr::kExternalId, NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString("", name));
  }

  // GoogleTest builds a new fixture for each test, so both references start without children or
  // uses and the first bolt is named "Bolt.1".
  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
};

TEST_F(Instantiation, PlacesTheInstanceAtTheIdentity) {
  const Object instance = Add(frame, bolt);

  std::vector<NUQOmxAny> position;
  // Of the twelve coefficients the first nine hold the rotation, with ones at places 0, 4 and 8
  // for the identity, and the last three hold the translation.
  for (const std::string_view coefficient : NUQAttr::kMatrix) position.push_back(Stored(instance, coefficient));
  EXPECT_THAT(position, ElementsAre(1., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 0.));
}

TEST_F(Instantiation, AnnouncesABatchOnceAndEachInstanceToBothReferences) {
  std::vector<std::string> heard;
  // The event does not say who received it, so the name of the listening reference is copied into
  // the callback. The list is captured by reference and therefore declared before the
  // subscriptions.
  const auto listenTo = [&](const Object& reference) {
    return As<NUQIInstance>(reference)->AddInstanceListener(
        [&heard, name = NameOf(reference)](const NUQIHyxSignature& event, const Objects& arguments) {
          heard.push_back(name + ' ' + event.Name().Utf8() + ' ' + testing::PrintToString(NamesOf(arguments)));
        });
  };
  const NUQSubscription subscriptions[] = {listenTo(frame), listenTo(bolt)};

  Objects instances;
  ASSERT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({bolt, bolt}, instances), S_OK);

  EXPECT_THAT(heard, ElementsAre("Frame Insert { \"Bolt.1\" }", "Bolt Inserted { \"Bolt.1\" }",
                                 "Frame Insert { \"Bolt.2\" }", "Bolt Inserted { \"Bolt.2\" }"));
  // Two bolts give two attribute changes, one for each, but a single Create for the batch and then
  // a Remove. A mismatch has to end the test here, since the lines below index into the events.
  ASSERT_THAT(recorder.Actions(),
              ElementsAre(Action::ModifyAttributes, Action::ModifyAttributes, Action::Create, Action::Remove));
  const NUQPLMEvent& insertion = recorder.events[2];
  EXPECT_EQ(insertion.father, frame);
  EXPECT_EQ(insertion.entityType, NUQPLMModelerEventEntityType::Instance);
  EXPECT_EQ(insertion.objects, instances);
  EXPECT_THAT(recorder.events[3].objects, IsEmpty());
}

TEST_F(Instantiation, TellsTheReferenceOfANewInstanceWhenOnlyItListens) {
  std::vector<std::string> heard;
  // The frame has no listener here. If only the father's listeners were looked for before sending,
  // the bolt would hear nothing.
  const NUQSubscription subscription =
      As<NUQIInstance>(bolt)->AddInstanceListener([&heard](const NUQIHyxSignature& event, const Objects& arguments) {
        heard.push_back(event.Name().Utf8() + ' ' + testing::PrintToString(NamesOf(arguments)));
      });

  Objects instances;
  ASSERT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({bolt}, instances), S_OK);
  EXPECT_THAT(heard, ElementsAre("Inserted { \"Bolt.1\" }"));
}

TEST_F(Instantiation, RefusesACycleAtAnyDepthBeforeMakingAnything) {
  const auto [a, b, c, d] = Chain("A", "B", "C", "D");

  EXPECT_THAT(TryAdd(a, a), IsRefusedWith("ProductERR_35"));
  EXPECT_THAT(TryAdd(d, c), IsRefusedWith("ProductERR_35"));
  // The bolts come first and would be allowed on their own, so the empty D afterwards shows that
  // the whole batch is checked before the first instance is made.
  EXPECT_THAT(Instantiate(d, {bolt, bolt, a}), IsRefusedWith("ProductERR_35"));
  EXPECT_THAT(ChildNames(d), IsEmpty());
  // D lies under A already, through B and C. A second, direct use is sharing and not a cycle.
  EXPECT_EQ(TryAdd(a, d), S_OK);
}

TEST_F(Instantiation, AsksTheViewsThatAnotherApplicationGivesItsReferences) {
  for (const std::string_view type : {"SealedReference", "EnclosingReference"}) {
    NUQPLMType::Declare({.name = type, .base = NUQTypeName::kReference, .hasOwnLateType = true});
  }
  const Object sealed = Reference("Sealed", "SealedReference");
  const Object enclosing = Reference("Enclosing", "EnclosingReference");
  SealedClientCore::firstInstance = Entity(NUQTypeName::kContinuousQuantityInstance, "Paint", frame, bolt);

  // Its client core keeps the sealed one terminal, and says that it is instantiated as a quantity.
  EXPECT_EQ(TryAdd(sealed, bolt), E_INVALIDARG);
  EXPECT_EQ(TryAdd(frame, sealed), E_INVALIDARG);
  // The enclosing one holds whatever it is asked about, but is asked only as a child.
  EXPECT_THAT(TryAdd(frame, enclosing), IsRefusedWith("ProductERR_35"));
  EXPECT_EQ(TryAdd(enclosing, frame), S_OK);
  // Entity put Paint under the frame directly, so it is there without any adding; the refused
  // addings left nothing beside it.
  EXPECT_THAT(ChildNames(frame), ElementsAre("Paint"));
  SealedClientCore::firstInstance = nullptr;
}

TEST_F(Instantiation, RefusesACycleThatARuleClosesAfterTheCheck) {
  // In the first round the car has no use and the door no child, so a cycle can be ruled out
  // without a search. The crowded round gives each of them one.
  for (const bool isCrowded : {false, true}) {
    const Object car = Reference("Car");
    const Object door = Reference("Door");
    // The check then has to search the structure, and the search it made must not answer for the link.
    if (isCrowded) {
      Add(Reference("Garage"), car);
      Add(door, bolt);
    }
    bool hasRun = false;
    NUQBusinessRules::Current().checkAggregation = [&](NUQBaseUnknown*, const Objects&) {
      // The inner adding runs this same rule again. The flag is set before that, so the second
      // call goes straight to S_OK instead of recursing without end.
      if (!std::exchange(hasRun, true)) {
        EXPECT_EQ(TryAdd(door, car), S_OK);
      }
      return S_OK;
    };

    // The first check finds no cycle, then the rule puts the car into the door, and only another
    // check before the link is made can refuse the door in the car.
    EXPECT_THAT(TryAdd(car, door), IsRefusedWith("ProductERR_35"));
    EXPECT_THAT(ChildNames(car), IsEmpty());
    EXPECT_THAT(ChildNames(door), testing::Contains("Car.1"));
    EXPECT_EQ(TryAdd(car, frame), S_OK);
    // The rule refers to hasRun, which ends with this round, so it has to be taken out first.
    NUQBusinessRules::Current().checkAggregation = nullptr;
  }
}

TEST_F(Instantiation, LooksAtASharedSubAssemblyOnce) {
  Object top = bolt;
  // Each level holds the one below twice, so 40 levels make 2^40 paths, over a million million,
  // through only 41 references. A search that followed every path instead of marking what it has
  // seen would not end in useful time.
  for (int level = 0; level < 40; ++level) {
    const Object next = Reference("Level");
    ASSERT_EQ(Instantiate(next, {top, top}), S_OK);
    top = next;
  }
  Add(Reference("Car"), frame);

  EXPECT_EQ(TryAdd(frame, top), S_OK);
  EXPECT_THAT(TryAdd(bolt, top), IsRefusedWith("ProductERR_35"));
}

TEST_F(Instantiation, FindsACycleWhicheverSideIsTheLargerOne) {
  // Each pair gives the number of bolts in the car and of further uses of the hinge. A search may
  // go down from the car or up from the hinge, and either side can be the long one.
  const int crowds[][2] = {{0, 100}, {100, 0}, {100, 100}};
  for (const auto& [partsOfCar, usesOfHinge] : crowds) {
    const auto [car, door, hinge] = std::array{Reference("Car"), Reference("Door"), Reference("Hinge")};
    for (int count = 0; count < partsOfCar; ++count) Add(car, bolt);
    for (int count = 0; count < usesOfHinge; ++count) Add(frame, hinge);
    Add(door, hinge);
    const Object link = Add(car, door);

    // The car holds the door and the door holds the hinge, so the car in the hinge closes a ring.
    // Once the door is out of the car the same adding passes, so the earlier refusal must not be
    // remembered.
    EXPECT_THAT(TryAdd(hinge, car), IsRefusedWith("ProductERR_35"));
    ASSERT_EQ(TryRemove(car, link), S_OK);
    EXPECT_EQ(TryAdd(hinge, car), S_OK);
  }
}

TEST_F(Instantiation, AListenerMayRemoveTheInstanceThatItHearsOf) {
  const auto subscription =
      As<NUQIInstance>(frame)->AddInstanceListener([&](const NUQIHyxSignature& event, const Objects& arguments) {
        // The listener tries; the test looks at the instances.
        if (event.Name() == "Insert") std::ignore = TryRemove(frame, arguments.First());
      });
  Objects instances;

  ASSERT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({bolt, bolt}, instances), S_OK);

  // The adding succeeds all the same. The list keeps both entries, but each refers to an instance
  // that is gone, which IsNull tells.
  EXPECT_TRUE(instances.First()->IsNull() && instances.Last()->IsNull());
  EXPECT_THAT(ChildNames(frame), IsEmpty());
}

TEST_F(Instantiation, RefusesWhatIsNoProductOrNoLongerThere) {
  const Object instance = Add(Reference("Door"), bolt);
  const Object gone = Reference("Gone");
  ASSERT_EQ(TryDelete(gone), S_OK);
  Objects notEmpty{instance};

  // The code depends on the place: through TryAdd a null or deleted child gives E_FAIL, while a
  // null within a batch or an unusable father gives E_INVALIDARG.
  EXPECT_EQ(TryAdd(frame, nullptr), E_FAIL);
  EXPECT_EQ(TryAdd(frame, instance), E_INVALIDARG);
  EXPECT_EQ(TryAdd(frame, gone), E_FAIL);
  EXPECT_EQ(TryAdd(gone, bolt), E_INVALIDARG);
  EXPECT_EQ(TryAdd(Terminal("Nut"), bolt), E_INVALIDARG);
  EXPECT_EQ(Instantiate(frame, {}), E_INVALIDARG);
  EXPECT_EQ(Instantiate(frame, {bolt, nullptr}), E_INVALIDARG);
  EXPECT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({bolt}, notEmpty), E_INVALIDARG);
  EXPECT_THAT(ChildNames(frame), IsEmpty());
  // These refusals are bare result codes. Unlike a cycle, which comes with a message key, they
  // leave no error object behind.
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
}

TEST_F(Instantiation, AddsThroughTheRoadThatTheFathersLateTypeGives) {
  NUQPLMType::Declare({.name = "CountingReference", .base = NUQTypeName::kReference, .hasOwnLateType = true});
  const Object counting = Reference("Counting", "CountingReference");
  Objects instances;

  EXPECT_EQ(TryAdd(counting, bolt), E_NOTIMPL);
  // A batch of two reaches the application's class as one request, so with the single adding
  // before it the count is 2 and not 3.
  EXPECT_EQ(As<NUQIPLMProducts>(counting)->AddProducts({bolt, bolt}, instances), E_NOTIMPL);
  EXPECT_EQ(CountingInstantiation::requests, 2);
  EXPECT_THAT(ChildNames(counting), IsEmpty());
  EXPECT_EQ(TryAdd(frame, bolt), S_OK);
  EXPECT_EQ(CountingInstantiation::requests, 2);
}

TEST_F(Instantiation, TakesEachStepThroughTheManagementThatTheFathersLateTypeGives) {
  NUQPLMType::Declare({.name = "NotingReference", .base = NUQTypeName::kReference, .hasOwnLateType = true});
  const Object noting = Reference("Noting", "NotingReference");

  EXPECT_EQ(TryAdd(noting, bolt), S_OK);
  // CheckQuantity is absent because the bolt is counted, not measured. The caller neither makes
  // the instance itself nor fails when the management has made none.
  EXPECT_THAT(NotingManagement::asked, ElementsAre("Check", "Create", "Notify"));
  EXPECT_THAT(ChildNames(noting), IsEmpty());
}

TEST_F(Instantiation, AReferenceIsEitherCountedOrMeasured) {
  const Object grease = Terminal("Grease");
  const Object nut = Terminal("Nut");
  // The first use settles the kind: from here on grease is measured, and the nut added next is
  // counted.
  ASSERT_EQ(Instantiate(frame, {grease}, /*asContinuousQuantity=*/true), S_OK);
  Add(frame, nut);

  EXPECT_STREQ(Children(frame).First()->IsA(), "PCCMemWEQContinuousQuantityInstance");
  EXPECT_EQ(TryAdd(frame, grease), E_INVALIDARG);
  EXPECT_EQ(Instantiate(frame, {nut}, true), E_INVALIDARG);
  EXPECT_EQ(Instantiate(frame, {bolt}, true), E_INVALIDARG) << "it is not terminal";
  EXPECT_EQ(Instantiate(frame, {grease}, true), S_OK);
  // Both kinds are numbered in the same way, by name, and the refused addings used up no number,
  // so the second grease is 2.
  EXPECT_THAT(ChildNames(frame), ElementsAre("Grease.1", "Nut.1", "Grease.2"));
}

TEST_F(Instantiation, TheCustomersRuleSeesBothReferencesAndMayGiveTheName) {
  OnInitialization([&](const NUQBusinessRules::AttributeInitialization& request) {
    const NUQBRExtraParameters& occasion = *request.occasion;
    EXPECT_EQ(occasion.ruleId + '/' + occasion.operationId + '/' + occasion.operationDetail,
              "PLMIdentificationInitialization/Implicit/Create");
    EXPECT_EQ(occasion.Find("AggregatingReference")->AsObject(), frame);
    EXPECT_EQ(occasion.Find("Reference")->AsObject(), bolt);
    return Name(request.proxy, "X");
  });
  EXPECT_EQ(Stored(Add(frame, bolt), NUQAttr::kMatrix[0]), NUQOmxAny(1.));

  OnInitialization([](const auto& request) { return Name(request.proxy, request.occasion->ruleId); });
  // Parameters given by the caller reach the rule in place of the default ones. The rule takes the
  // ruleId as the name, so "Own" among the children proves it.
  const NUQBRExtraParameters own{.ruleId = "Own"};
  ASSERT_EQ(Instantiate(frame, {bolt}, false, &own), S_OK);
  EXPECT_THAT(ChildNames(frame), ElementsAre("X", "Own"));
}

TEST_F(Instantiation, AFailedRuleEndsTheBatchAndLeavesItUnannounced) {
  int calls = 0;
  OnInitialization([&](const auto&) { return ++calls == 2 ? E_UNEXPECTED : S_OK; });

  Objects instances;
  EXPECT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({bolt, bolt, bolt}, instances), E_UNEXPECTED);

  // What was made before the failure is not undone: the first bolt is complete, the second stays
  // under the frame without a name, and the third was never begun.
  EXPECT_THAT(NamesOf(instances), ElementsAre("Bolt.1", ""));
  EXPECT_EQ(Children(frame), instances);
  // The announcement comes once for the whole batch, at its end, so even the bolt that succeeded
  // is not announced.
  EXPECT_THAT(recorder.Actions(), testing::Not(testing::Contains(Action::Create)));
}

TEST_F(Instantiation, DeclaresPathsOnlyWhenTheApplicationLeavesThatToTheModule) {
  std::vector<std::vector<std::string>> paths;
  const auto subscription = NUQUFOServiceOutput::Subscribe([&](const NUQUFOServiceOutput& declared) {
    for (const auto& path : declared.GetPaths()) paths.push_back(NamesOf(path));
  });
  const NUQPrdEditionParameters byApplication{.isRerouteDoneByApp = true};
  const NUQPrdEditionParameters byModule;
  // The cast gives the three entries one pointer type, which the braced list needs. Only the last
  // round declares a path, so a null pointer has the same effect as leaving it to the application.
  for (const NUQPrdEditionParameters* parameters :
       {&byApplication, static_cast<const NUQPrdEditionParameters*>(nullptr), &byModule}) {
    // Made anew in each round, because AddProducts refuses a list that is not empty.
    Objects instances;
    ASSERT_EQ(As<NUQIPLMProducts>(frame)->AddProducts({bolt}, instances, parameters), S_OK);
  }

  // The context is the path above the frame. Its instance lies in the car, so the declared path
  // begins with Car and goes on through Frame.1 to the new bolt.
  const Objects context{Add(Reference("Car"), frame)};
  NUQIPLMNavInstance_var instance;
  NUQOmxSR<NUQUFOServiceOutput> output;
  const auto parent = As<PLMIReference>(frame);
  ASSERT_EQ(parent->InstantiateReference(bolt, context, instance, output.Out(), true, nullptr, false), S_OK);
  EXPECT_TRUE(output);
  EXPECT_EQ(parent->InstantiateReference(bolt, {nullptr}, instance, output.Out(), true, nullptr, false), E_FAIL);

  EXPECT_THAT(paths, ElementsAre(ElementsAre("Frame", "Bolt.3"), ElementsAre("Car", "Frame.1", "Bolt.4")));
}

TEST_F(Instantiation, BareCreationWritesWhatItCanAndNeitherChecksNorAnnounces) {
  const NUQIHyxParmFactory& values = *NUQHyxGlobalFunctions::GetVolatileFactory();
  // The father is terminal, which TryAdd refuses with E_INVALIDARG. CreateInstance leaves that
  // check to its caller, so the creation passes.
  const auto management = As<NUQIPrdInstancesMgmt>(Terminal("Nut"));
  Object instance;

  ASSERT_EQ(management->CreateInstance(
                bolt, {values.CreateString(NUQAttr::kExternalId, "Mine")},
                {values.CreateString("Unknown", ""), values.CreateBoolean(NUQAttr::kIsFixedInstance, true)},
                instance.Out(), false, CLSID_NUQBaseUnknown),
            S_OK);

  EXPECT_EQ(NameOf(instance), "Mine");
  EXPECT_EQ(Stored(instance, NUQAttr::kIsFixedInstance), NUQOmxAny(true));
  EXPECT_THAT(recorder.Actions(), testing::Not(testing::Contains(Action::Create)));
  // The output pointer has to be null on entry; one that already points to something is refused.
  NUQBaseUnknown* notNull = instance.Get();
  EXPECT_EQ(management->CreateInstance(bolt, {}, {}, notNull, false, CLSID_NUQBaseUnknown), E_INVALIDARG);
}

}  // namespace
