/*
 * Checks pasting into references, instances and representations, from the copied record to the
 * finished children, events and graphics. Most tests make a record with Copy or Cut, change
 * something in between, paste, and then compare names, positions, colours and flags. A paste may
 * be given a destination, the path that leads to the target; with it, positions and colours are
 * worked out for the occurrence instead of the single instance. The later tests cover refusals,
 * partial results and the customer's initialization rule, which is set in the current business
 * rules and has to be reset.
 */
#include "Clipboard.h"
#include "NUQBusinessRules.h"
#include "NUQCfgExpressionFactory.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"
#include "NUQICfgFilterable.h"
#include "NUQICfgFilterableAuthoring.h"
#include "NUQIMovable.h"
#include "NUQIPC2Component.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdNavigationSteps.h"
#include "RepresentationBuilder.h"

using namespace Clipboard;

namespace {

using Path = NUQOmxList<NUQBaseUnknown>;

// Written row by row: (x, y) becomes (-y, x), so (1, 0) goes to (0, 1).
constexpr NUQMath3x3Matrix kQuarterTurn{{0, -1, 0, 1, 0, 0, 0, 0, 1}};
// The inverse of the turn above: (x, y) becomes (y, -x).
constexpr NUQMath3x3Matrix kQuarterTurnBack{{0, 1, 0, -1, 0, 0, 0, 0, 1}};
constexpr int kRed = 0x0000FF;

NUQMathTransformation PositionOf(const Object& instance) { return As<NUQIMovable>(instance)->GetPosition(); }

// The path names the occurrence whose graphics are meant. A representation instance is given
// separately, and the path may then be empty.
NUQIPrdPGPTarget_var Graphics(const Path& path, const Object& repInstance = nullptr) {
  return NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory")
      ->MakePGPTarget(path, repInstance.Get(), nullptr);
}

// A failing ASSERT leaves only this helper, so the calling test goes on with its next line.
void Paint(const NUQIPrdPGPTarget_var& target, int color) {
  NUQVisPropertiesValues values;
  values.SetCode(NUQVisPropertyType::Color, color);
  ASSERT_EQ(target->SetAllPersistedPGP(values), S_OK);
}

int OwnColor(const NUQIPrdPGPTarget_var& target) {
  NUQVisPropertiesValues values;
  // A target without a colour of its own reads as none.
  std::ignore = target->GetAllPersistedPGP(values);
  return values.GetCode(NUQVisPropertyType::Color);
}

/// A record of one real atom that tells another path than its own.
class RecordWithPath final : public NUQIPLMClientCoreCCPRecord {
 public:
  // Borrows the first atom of a real record, so a test can pair a valid copied object with a path
  // of its choice.
  RecordWithPath(const NUQIPLMClientCoreCCPRecord_var& record, Objects path) {
    NUQListPtrNUQIPLMClientCoreCCPAtom atoms;
    EXPECT_EQ(record->GetAtoms(atoms), S_OK);
    atom_ = NUQMake<Atom>(atoms.First(), std::move(path));
  }
  HRESULT GetAtoms(NUQListPtrNUQIPLMClientCoreCCPAtom& atoms) const override {
    atoms.Append(atom_);
    return S_OK;
  }

 private:
  struct Atom final : NUQIPLMClientCoreCCPAtom {
    Atom(NUQIPLMClientCoreCCPAtom_var atom, Objects elements) : real(std::move(atom)), path(std::move(elements)) {}
    NUQIAdpType* GetAdpType() const override { return real->GetAdpType(); }
    Object GetCopiedObject() const override { return real->GetCopiedObject(); }
    Object GetCopiedReference() const override { return real->GetCopiedReference(); }
    // The one answer that differs from the real atom; everything else is forwarded, including
    // Recreate.
    NUQIPLMClientCorePath_var GetCopiedPath() const override { return NUQMake<NUQPLMClientCorePath>(path); }
    std::span<const Item> GetPointedIdentifiers() const override { return real->GetPointedIdentifiers(); }
    HRESULT Recreate(NUQIPLMClientCoreSpecializedEntity& father, NUQEntitySR& instance) const override {
      return real->Recreate(father, instance);
    }

    NUQIPLMClientCoreCCPAtom_var real;
    Objects path;
  };

  NUQIPLMClientCoreCCPAtom_var atom_;
};

class Pasting : public AssemblyTest {
 protected:
  /// Appends "event(name of its argument)" to `heard` for each knowledge event of the object.
  NUQSubscription Listen(const Object& object) {
    // The name is read while the event is running, so an object that has no name yet is heard as
    // "Insert()". The caller has to keep the returned subscription for as long as it wants to
    // listen.
    return As<NUQIInstance>(object)->AddInstanceListener([this](const NUQIHyxSignature& event, const Objects& about) {
      heard.push_back(event.Name().Utf8() + '(' + NameOf(about.First()) + ')');
    });
  }

  std::size_t CountEvents(Action action) const {
    // Kept in a local so that begin and end belong to the same vector even if Actions returns a
    // new one on each call.
    const std::vector<Action> actions = recorder.Actions();
    return std::count(actions.begin(), actions.end(), action);
  }

  std::vector<std::string> heard;
  const Object assembly = Reference("Asm");
  const Object bolt = Reference("Bolt");
};

TEST_F(Pasting, MakesANewInstanceOfACopiedReferenceEachTime) {
  const Object record = Copy({{bolt}});
  const NUQSubscription subscriptions[] = {Listen(assembly), Listen(bolt)};

  const Object first = Paste(assembly, record);
  // Pasting a copied reference records two creations, against one for a copied instance.
  EXPECT_EQ(CountEvents(Action::Create), 2U);
  const Object second = Paste(assembly, record);

  EXPECT_THAT(Children(assembly), ElementsAre(first, second));
  EXPECT_THAT(PositionOf(second), IsAt({}));
  EXPECT_THAT(heard, ElementsAre("Insert(Bolt.1)", "Inserted(Bolt.1)", "Insert(Bolt.2)", "Inserted(Bolt.2)"));
}

TEST_F(Pasting, CopiesAnInstanceAsItWasWhenCopied) {
  const Object original = Add(Reference("Shelf"), bolt);
  Place(original, Translation(5, 0, 0));
  Paint(Graphics({original}), kRed);
  for (const auto flag : {NUQAttr::kIsFixedInstance, NUQAttr::kHasPGPRep, NUQAttr::kHasInstanciationValue}) {
    Store(original, flag, true);
  }
  const NUQICfgOperationInput_var never = NUQCfgExpressionFactory::CreateEffectivityExpression(
      NUQCfgDiversityDomain::Activation, NUQCfgExpressionFactory::BASIC_EXPRESSION_TYPE::False);
  ASSERT_EQ(As<NUQICfgFilterableAuthoring>(original)->SetEffectivity(never.Get()), S_OK);

  // The record holds the state of this moment. The move to 6 and the new colour below come too
  // late, so the paste shows position 5 and kRed.
  const Object record = Copy({{original}});
  Place(original, Translation(6, 0, 0));
  Paint(Graphics({original}), 7);
  const NUQSubscription subscriptions[] = {Listen(assembly), Listen(bolt)};
  // Drops the events of the preparation, so that the count at the end covers the paste alone.
  recorder.Clear();
  const Object copy = Paste(assembly, record);

  EXPECT_EQ(NameOf(copy), "Bolt.1");
  EXPECT_EQ(ReferenceOf(copy), bolt);
  EXPECT_THAT(PositionOf(copy), IsAt(Translation(5, 0, 0)));
  EXPECT_EQ(OwnColor(Graphics({copy})), kRed);
  EXPECT_EQ(As<NUQICfgFilterable>(copy)->HasEffectivity(), S_OK);
  // Without a destination the copy stays fixed, while the other two flags are reset.
  EXPECT_EQ(Stored(copy, NUQAttr::kIsFixedInstance), true);
  EXPECT_EQ(Stored(copy, NUQAttr::kHasPGPRep), false);
  EXPECT_EQ(Stored(copy, NUQAttr::kHasInstanciationValue), false);
  // One event, and without a name: the copy is called Bolt.1 only later. A pasted reference is
  // already named when its Insert is heard.
  EXPECT_THAT(heard, ElementsAre("Insert()"));
  EXPECT_EQ(CountEvents(Action::Create), 1U);
}

TEST_F(Pasting, KeepsTheAbsolutePositionAndTheColourOfAnOccurrence) {
  const Object sub = Reference("Sub");
  const Object drawer = Reference("Drawer");
  const Object a = Add(assembly, sub);
  const Object b = Add(sub, bolt);
  const Object d = Add(assembly, drawer);
  Place(a, Translation(100, 0, 0));
  Place(b, Translation(0, 20, 0));
  Place(d, {kQuarterTurn, {10, 0, 0}});
  Store(b, NUQAttr::kIsFixedInstance, true);
  Paint(Graphics({a, b}), kRed);
  // The copied occurrence lies at (100, 0, 0) + (0, 20, 0) = (100, 20, 0), without rotation.
  const Object record = Copy({{assembly, a, b}});

  const Object copy = Paste(d, record, {assembly, d});
  EXPECT_THAT(Children(drawer), ElementsAre(copy));
  // The drawer is turned and moved by (10, 0, 0). Taking off the move leaves (90, 20, 0), and
  // turning back by (y, -x) gives (20, -90, 0). Seen from the assembly, the copy therefore lies
  // where the original does.
  EXPECT_THAT(PositionOf(copy), IsAt({kQuarterTurnBack, {20, -90, 0}}));
  EXPECT_EQ(OwnColor(Graphics({copy})), kRed);
  // Fixing is dropped when a destination is given, unlike in a paste without one.
  EXPECT_EQ(Stored(copy, NUQAttr::kIsFixedInstance), false);

  // The assembly itself is the destination, so the absolute position is taken over unchanged.
  EXPECT_THAT(PositionOf(Paste(assembly, record, {assembly})), IsAt(Translation(100, 20, 0)));
  // The colour was painted on the path through `a`, not on `b` alone. Without a destination it
  // does not come along, and 0 is read.
  EXPECT_EQ(OwnColor(Graphics({Paste(assembly, record)})), 0);

  // The overrides that an instance holds for what lies under it come along with it.
  EXPECT_EQ(OwnColor(Graphics({Paste(assembly, Copy({{a}})), b})), kRed);
}

TEST_F(Pasting, RefusesADestinationThatDoesNotLeadToTheTargetBeforeMakingAnything) {
  const Object hub = Reference("Hub");
  const Object frame = Reference("Frame");
  const Object hub1 = Add(assembly, hub);
  const Object frame1 = Add(assembly, frame);
  Place(hub1, Translation(100, 0, 0));
  Place(frame1, Translation(0, 10, 0));
  Paint(Graphics({hub1}), kRed);
  const Object record = Copy({{assembly, hub1}});
  // Each row breaks the rule in its own way, for example with an empty path, a path that starts
  // below the root or one with a reference in its middle. In the third row the target is an
  // instance, and its path is refused as well.
  const struct {
    Object target;
    Objects destination;
  } refused[] = {{assembly, {}},
                 {frame, {assembly, hub1, frame1}},  // Frame.1 does not lie under the hub
                 {frame1, {assembly, hub1, frame1}},
                 {assembly, {assembly, frame1}},  // it leads to the frame
                 {frame, {hub1, frame1}},
                 {frame, {assembly, frame, frame1}}};
  // Cleared after the preparation, so that the empty recorder below shows that no refused paste
  // made anything, even for a moment.
  recorder.Clear();
  for (const auto& [target, destination] : refused) {
    SCOPED_TRACE(testing::PrintToString(NamesOf(destination)));
    Objects pasted;
    // A path object is passed even when it has no elements. That is refused, whereas a paste
    // without any destination is allowed.
    EXPECT_EQ(As<NUQIPLMClientCorePaste>(target)->Paste({record}, &kFormat, pasted,
                                                        NUQMake<NUQPLMClientCorePath>(destination).Get()),
              E_INVALIDARG);
    EXPECT_THAT(pasted, IsEmpty());
  }
  EXPECT_THAT(Children(assembly), ElementsAre(hub1, frame1));
  EXPECT_THAT(Children(frame), IsEmpty());
  EXPECT_THAT(recorder.events, IsEmpty());

  const Object copy = Paste(frame, record, {assembly, frame1});
  // The original lies at (100, 0, 0) and the frame at (0, 10, 0), which leaves (100, -10, 0)
  // inside the frame.
  EXPECT_THAT(PositionOf(copy), IsAt(Translation(100, -10, 0)));
  EXPECT_EQ(OwnColor(Graphics({copy})), kRed);
}

TEST_F(Pasting, MovesACutInstanceWithItsOwnPosition) {
  const auto [shelf, box] = Chain("Shelf", "Box");
  const Object original = Add(box, bolt);
  Place(Children(shelf).First(), Translation(100, 0, 0));
  Place(original, Translation(5, 0, 0));

  // Cut takes the instance out of the box at once, before anything is pasted.
  const Object record = Cut({{Children(shelf).First(), original}});
  EXPECT_THAT(Children(box), IsEmpty());
  // A copy of this path would land at 100 + 5 = 105. A cut instance keeps the 5 it had in its own
  // parent, in spite of the destination.
  EXPECT_THAT(PositionOf(Paste(assembly, record, {assembly})), IsAt(Translation(5, 0, 0)));

  ASSERT_EQ(NUQPLMLifeCycle::Unload(bolt.Get()), S_OK);
  // The record outlives the first paste, but its reference is now unloaded. The paste fails and
  // leaves no half-made child.
  EXPECT_EQ(TryPaste(box, record), E_FAIL);
  EXPECT_THAT(Children(box), IsEmpty());
}

TEST_F(Pasting, ForgetsAContextThatAReplacementHasBroken) {
  const auto [shelf, box] = Chain("Shelf", "Box");
  const Object holder = Children(shelf).First();
  const Object original = Add(box, bolt);
  Place(holder, Translation(100, 0, 0));
  Place(original, Translation(5, 0, 0));

  const Object record = Copy({{holder, original}});
  const NUQIPLMProducts_var crate = Reference("Crate");
  NUQIPLMProducts_var replaced;
  // The holder now shows the crate, so the recorded path from holder to original no longer holds
  // together.
  ASSERT_EQ(
      As<NUQIPLMProducts>(shelf)->ReplaceProduct(As<NUQIPLMProducts>(holder).Get(), crate.Get(), false, replaced.Out()),
      S_OK);
  // With the path broken, the instance's own position counts: 5, not 100 + 5 = 105.
  EXPECT_THAT(PositionOf(Paste(assembly, record, {assembly})), IsAt(Translation(5, 0, 0)));
}

TEST_F(Pasting, FailsWhenAListenerDeletesWhatWasPasted) {
  const Object original = Add(Reference("Shelf"), bolt);
  const NUQSubscription subscription =
      As<NUQIInstance>(assembly)->AddInstanceListener([](const NUQIHyxSignature& event, const Objects& about) {
        // The listener tries; the test looks at the paste.
        if (event.Name() == "Insert") std::ignore = TryDelete(about.First());
      });
  // Runs four cases: a reference and an instance, each with and without a destination. In all of
  // them the deleted object must not be reported as pasted.
  for (const Object& copied : {bolt, original}) {
    for (const Objects& context : {Objects(), Objects{assembly}}) {
      Objects pasted;
      EXPECT_EQ(TryPaste(assembly, Copy({{copied}}), context, pasted), E_FAIL);
      EXPECT_THAT(pasted, IsEmpty());
    }
  }
  EXPECT_THAT(Children(assembly), IsEmpty());
}

TEST_F(Pasting, CopiesOnlyPathsAndCutsAllOrNothing) {
  const Object instance = Add(assembly, bolt);
  const Object removed = Add(assembly, bolt);
  const Object kept = Add(assembly, bolt);
  ASSERT_EQ(TryRemove(assembly, removed), S_OK);
  // This flag makes `kept` refuse to be cut, although it is a valid selection.
  Store(kept, NUQAttr::kIsJRVLControlled, false);

  NUQIPLMClientCoreCCPRecord_var record;
  // In order: no path, an empty path, a null, an instance already removed, a reference before the
  // instance, two siblings, and a path that ends in a reference.
  const NUQPLMCopyServices::Selection invalid[] = {
      {}, {Objects()}, {Objects{nullptr}}, {{removed}}, {{bolt, instance}}, {{instance, kept}}, {{assembly, bolt}}};
  for (const auto& selection : invalid) EXPECT_EQ(NUQPLMCopyServices::Copy(selection, record), E_INVALIDARG);
  EXPECT_EQ(NUQPLMCopyServices::Cut({{instance}, {bolt}}, record), E_INVALIDARG);
  // `instance` alone could be cut, but `kept` refuses. Both must still be children afterwards, so
  // the refusal has to come before the first removal takes effect.
  EXPECT_EQ(NUQPLMCopyServices::Cut({{instance}, {kept}}, record), E_FAIL);
  // None of the failed calls may have filled the output.
  EXPECT_EQ(record, nullptr);
  EXPECT_THAT(Children(assembly), ElementsAre(instance, kept));
}

TEST_F(Pasting, ChecksItsArguments) {
  const Object instance = Add(Reference("Root"), assembly);
  const Object record = Copy({{bolt}});
  const NUQFormat text("Text");
  Objects pasted;
  Objects filled{bolt};

  for (const NUQIPLMClientCorePaste_var target : {assembly, instance}) {
    EXPECT_EQ(target->Paste({}, &kFormat, pasted), E_INVALIDARG);
    EXPECT_EQ(target->Paste({record}, nullptr, pasted), E_INVALIDARG);
    EXPECT_EQ(target->Paste({record}, &kFormat, filled), E_INVALIDARG);
    EXPECT_EQ(target->Paste({record}, &text, pasted), E_FAIL);
    // With `bolt` in front, the call succeeds but makes nothing. `pasted` stays empty, which the
    // second round needs, since a filled list is refused.
    EXPECT_EQ(target->Paste({bolt, record}, &kFormat, pasted), S_OK);
  }
  // The open format fails on an instance, while the reference below takes it.
  EXPECT_EQ(As<NUQIPLMClientCorePaste>(instance)->Paste({record}, &kOpenFormat, pasted), E_FAIL);
  EXPECT_THAT(Children(assembly), IsEmpty());

  // Entries that are no records are skipped between valid ones, and the same record may occur
  // twice: two instances result.
  EXPECT_EQ(As<NUQIPLMClientCorePaste>(assembly)->Paste({record, bolt, nullptr, record}, &kOpenFormat, pasted), S_OK);
  EXPECT_THAT(NamesOf(pasted), ElementsAre("Bolt.1", "Bolt.2"));

  for (const Object& target : {instance, assembly}) {
    ASSERT_EQ(TryDelete(target), S_OK);
    EXPECT_EQ(TryPaste(target, record), E_FAIL);
  }
}

TEST_F(Pasting, ThrowsWhatRefusesIt) {
  const Object instance = Add(Reference("Root"), assembly);
  Add(assembly, bolt);
  // The assembly contains the bolt, so putting it into the bolt would close a circle. The next two
  // lines try to put the assembly into itself, once copied and once cut.
  EXPECT_EQ(RefusalOf<NUQInternalError>(bolt, Copy({{assembly}})), "ProductERR_803 Asm");
  EXPECT_EQ(RefusalOf<NUQInternalError>(instance, Copy({{instance}})), "ProductERR_803 Asm");
  EXPECT_EQ(RefusalOf<NUQInternalError>(bolt, Cut({{instance}})), "ProductERR_803 Asm");

  Store(bolt, NUQAttr::kIsTerminal, true);
  // The circle is still there, but the terminal bolt is reported first, with another error.
  EXPECT_EQ(RefusalOf(bolt, Copy({{assembly}})), "ProductERR_3202");
  EXPECT_THAT(Children(bolt), IsEmpty());

  // An older error is not taken for that of a rule which has none.
  EXPECT_EQ(TryAdd(assembly, assembly), E_FAIL);
  NUQBusinessRules::Current().checkAggregation = [](NUQBaseUnknown*, const Objects&) { return E_UNEXPECTED; };
  // The rule fails without leaving an error. The paste has to return E_FAIL and not throw the one
  // still left from the Add above.
  EXPECT_EQ(TryPaste(assembly, Copy({{bolt}})), E_FAIL);
  EXPECT_THAT(ChildNames(assembly), ElementsAre("Bolt.1"));
}

TEST_F(Pasting, StopsAtTheFirstAtomThatFailsAndKeepsThoseBefore) {
  const Object connection = Entity(NUQTypeName::kConnection, "Weld", Reference("Other"));
  Objects pasted;
  // The weld in the middle fails. The first bolt stays in the assembly and in `pasted`; the third
  // atom is not tried.
  EXPECT_EQ(TryPaste(assembly, Copy({{bolt}, {connection}, {bolt}}), {}, pasted), E_FAIL);
  EXPECT_THAT(NamesOf(pasted), ElementsAre("Bolt.1"));
  EXPECT_EQ(Children(assembly), pasted);
}

TEST_F(Pasting, KeepsAContinuousQuantityOneOnlyFromAnInstance) {
  const Object oil = Reference("Oil");
  Store(oil, NUQAttr::kIsTerminal, true);
  const Object quantity = Entity(NUQTypeName::kContinuousQuantityInstance, "Oil.1", assembly, oil);
  const auto typeOf = [](const Object& object) { return As<NUQIPLMClientCoreEntity>(object)->GetType().Name(); };

  EXPECT_EQ(typeOf(Paste(assembly, Copy({{quantity}}))), NUQTypeName::kContinuousQuantityInstance);
  EXPECT_EQ(typeOf(Paste(assembly, Cut({{quantity}}))), NUQTypeName::kContinuousQuantityInstance);
  // Copying the reference gives an ordinary instance, even though a quantity of the same reference
  // was pasted before.
  EXPECT_EQ(typeOf(Paste(assembly, Copy({{oil}}))), NUQTypeName::kInstance);
}

TEST_F(Pasting, AttachesRepresentationsAndCopiesTheirInstances) {
  const Object first = Paste(assembly, Copy({{Rep::Shape("Shape")}}));
  const Object instance = Add(Reference("Root"), assembly);
  // The colour belongs to the shape as seen through `instance`, not to the shape instance alone.
  Paint(Graphics({instance}, first), kRed);

  const Object second = Paste(assembly, Copy({{instance, first}}));
  EXPECT_THAT(NamesOf(Rep::Shown(assembly)), ElementsAre("Shape.1", "Shape.2"));
  // The copied path went through `instance`, so its colour becomes the new shape instance's own.
  EXPECT_EQ(OwnColor(Graphics({}, second)), kRed);
  // Was Shape.2 in the assembly and is named afresh in the bolt, where it is the first.
  EXPECT_EQ(NameOf(Paste(bolt, Cut({{second}}))), "Shape.1");
  EXPECT_EQ(RefusalOf<NUQInternalError>(first, Copy({{first}})), "ProductERR_812 Shape");

  const Object own = Rep::OwnShape(Reference("Part"), "Own");
  // A shape that belongs to its part can be pasted neither as a reference nor through its
  // instances.
  EXPECT_EQ(TryPaste(assembly, Copy({{own}})), E_FAIL);
  EXPECT_EQ(TryPaste(assembly, Copy({Rep::InstancesOf(own)})), E_FAIL);
  EXPECT_THAT(Rep::Shown(assembly), ElementsAre(first));
}

TEST_F(Pasting, FailsOnACopiedPathThatDesignatesNoOriginal) {
  const Object instance = Add(assembly, bolt);
  const Object repInstance = Rep::Attach(assembly, Rep::Shape("Shape"));
  // The paths miss the original in different ways: they lack a parent, run on to the reference,
  // are empty, or end in an instance that does not hold the shape.
  const std::pair<Object, Objects> cases[] = {{instance, {instance}},
                                              {instance, {assembly, instance, bolt}},
                                              {repInstance, {}},
                                              {repInstance, {repInstance}},
                                              {repInstance, {assembly, instance}}};
  for (const auto& [original, path] : cases) {
    Objects pasted;
    // The wrapped atom comes from a valid copy, so the failure is due to the path it tells.
    EXPECT_EQ(TryPaste(assembly, NUQMake<RecordWithPath>(Copy({{original}}), path), {assembly}, pasted), E_FAIL);
    EXPECT_THAT(pasted, IsEmpty());
  }
}

TEST_F(Pasting, FollowsTheCustomersInitialization) {
  using enum PLMIBLIdentificationInitialization::OperationId;
  const Object shelf = Reference("Shelf");
  const Object reference = Copy({{bolt}});
  const Object instance = Copy({{Add(shelf, bolt)}});
  const Object repInstance = Copy({{Rep::Attach(shelf, Rep::Shape("Shape"))}});
  // A success that is neither S_OK nor S_FALSE, to show that the rule's answer is not merely
  // tested for failure.
  constexpr HRESULT kOtherSuccess{2};

  // `answer` and `givesName` steer the rule; `result` and `name` are what the paste must return
  // and how the new object is called afterwards, even after a failure.
  const struct {
    Object record;
    HRESULT answer;
    bool givesName;
    HRESULT result;
    std::string name;
  } cases[] = {
      {reference, S_OK, true, S_OK, "Given"},
      {reference, S_OK, false, S_OK, "Bolt.1"},
      {reference, S_FALSE, true, S_OK, "Bolt.1"},
      {reference, kOtherSuccess, true, S_OK, ""},
      {reference, E_UNEXPECTED, true, E_FAIL, ""},
      {instance, S_OK, true, S_OK, "Given"},
      {instance, kOtherSuccess, true, S_OK, "Bolt.1"},
      {instance, E_UNEXPECTED, true, E_FAIL, "Bolt.1"},
      {repInstance, S_OK, true, S_OK, "Given"},
      {repInstance, S_OK, false, S_OK, ""},
      {repInstance, E_UNEXPECTED, true, S_OK, "Shape.1"},
  };
  for (const auto& scene : cases) {
    // The difference of the addresses is the index of the row, which works because `scene` refers
    // to the array element itself.
    SCOPED_TRACE(&scene - cases);
    Object made;
    NUQBusinessRules::Current().initializeInstance = [&](const NUQBusinessRules::InstanceInitialization& request) {
      // Remembered before the rule answers, so that the object can be looked at even when the
      // paste fails and reports nothing.
      made = request.instance;
      EXPECT_EQ(request.operation, scene.record == reference ? CopyPaste : Cloning);
      request.extensionTypes.Append(NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kXCADExtension));
      const NUQIHyxParmFactory* factory = NUQHyxGlobalFunctions::GetVolatileFactory();
      if (scene.givesName) request.parameters.Append(factory->CreateString(NUQAttr::kExternalId, "Given"));
      return scene.answer;
    };

    Objects pasted;
    // A new target for each row, so that the numbers in the expected names do not depend on the
    // rows before.
    EXPECT_EQ(TryPaste(Reference("Target"), scene.record, {}, pasted), scene.result);
    EXPECT_EQ(pasted, scene.result == S_OK ? Objects{made} : Objects());
    EXPECT_EQ(NameOf(made), scene.name);
    const Object extension = As<NUQIPC2Component>(made)->FindExtension(NUQPLMTypeH(NUQTypeName::kXCADExtension));
    // The extension type is requested in every row but takes effect only with S_OK; another
    // success code is not enough.
    EXPECT_EQ(extension != nullptr, scene.answer == S_OK);
  }
  // The rule refers to locals of the loop above and would outlive them if it stayed set.
  NUQBusinessRules::Current().initializeInstance = nullptr;
}

}  // namespace
