/*
 * Checks the snapshot, the frozen form of a description, mostly by asking both the same question
 * through the mediator and unfold interfaces and comparing the answers. A snapshot keeps the parts
 * that it was made from, but names, occurrences and positions are worked out when asked for, so
 * edits, unloading and the end of the session show in its answers. The later tests pair a snapshot
 * or description as context with another one as input, and check when the two fit and when they
 * are rebuilt. Two test doubles stand in for a contextual link, and take their input from a
 * variable that a test must set first.
 */
#include "LinkableTest.h"
#include "NUQCtxSnapshot.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQIOmbCtxSnapshotFactory.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdContextualLink.h"
#include "NUQIPrivatePLOMediator.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLOSnapshot.h"
#include "NUQPrdContextualLinkPrivateServices.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQRegistration.h"
#include "NUQScopeGuard.h"
#include "NUQSession.h"

using Snapshot = LinkableTest;
using Links = NUQPrdContextualLinkPrivateServices;

namespace {

// Expects success but returns whatever was written, so a refused call also shows up in the text
// comparison.
std::string IdentityOf(const NUQIPrivatePLOMediator_var& plo) {
  NUQUnicodeString identity;
  EXPECT_EQ(plo->GetIdentity(identity), S_OK);
  return identity.Utf8();
}

// Kept outside the double because that is registered as stateless and has nowhere to hold it. Any
// link of the test type therefore leads to the same input.
Object linkedInput;

}  // namespace

/// A connection that is a contextual link to `linkedInput`, and shifts it by (1, 0, 0).
class ContextualLinkDouble final : public NUQIPrdContextualLink {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetLinkedObject(NUQILinkableObject_var& input) const override {
    input = linkedInput;
    return S_OK;
  }
};
// Tied to the test's own type, so plain connections such as the Weld used elsewhere do not become
// contextual links.
NUQ_DEFINE_EXTENSION(ContextualLinkDouble, ClassKind::Stateless, "PCCMemTestLink");
NUQ_BIND_BOA(NUQIPrdContextualLink, ContextualLinkDouble);

// Gives a position and refuses the rest, so the path and objects expected from a linked snapshot
// have to be found by way of its input.
class UnfoldOfContextualLinkDouble final : public NUQIPLOUnfold {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetUnfoldedTransformation(NUQMathTransformation& position) override {
    position = Translation(1, 0, 0);
    return S_OK;
  }
  HRESULT GetUnfoldedPathOfFirstInstances(Path&) override { return E_FAIL; }
  HRESULT GetRefObj(NUQILinkableObject_var&) override { return E_FAIL; }
  HRESULT Evaluate(Object&) override { return E_FAIL; }
  HRESULT GetUnfoldedOccurrence(NUQIPrdObject_var&) override { return E_FAIL; }
  HRESULT GetUnfoldedRoot(NUQIPrdObject_var&) override { return E_FAIL; }
  HRESULT GetUnfoldedRepInstance(NUQIPrdRepInstance_var&) override { return E_FAIL; }
};
NUQ_DEFINE_EXTENSION(UnfoldOfContextualLinkDouble, ClassKind::Stateless, "PCCMemTestLink");
NUQ_BIND_BOA(NUQIPLOUnfold, UnfoldOfContextualLinkDouble);

TEST_F(Snapshot, KeepsWhatItsDescriptorSaidWhenItWasMade) {
  const auto descriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor({.target = face});
  NUQILinkableObject_var context;
  ASSERT_EQ(As<NUQIOmbCtxSnapshotFactory>(shape)->CreateCtxSnapshot(descriptor.Get(), context.Out()), S_OK);
  // Changes the descriptor after the snapshot was taken from it; the snapshot must still say face,
  // so it cannot share the descriptor's state.
  EXPECT_EQ(descriptor->SetTargetObject(door.Get()), S_OK);
  EXPECT_EQ(NUQHandle<NUQCtxSnapshot>(context)->GetDescriptor().GetDesignation().target, face);
  // A context snapshot is not a mediator, so the adaptation gives null.
  EXPECT_EQ(Mediator(context), nullptr);
}

TEST_F(Snapshot, EqualsOnlyASnapshotOfTheSamePlace) {
  const Mediator plo = Plo({door1, handle1});
  // Equality goes by content: the two snapshots are made separately from the same path.
  EXPECT_TRUE(plo->IsSamePLO(Mediator(Plo({door1, handle1})).Get()));
  // A shorter path, an additional part, a description of the same place and null all count as
  // different.
  for (const Object& other :
       {Plo({door1}), Plo({door1, handle1}, shape1), Object(Describe({door1, handle1})), Object()}) {
    EXPECT_FALSE(plo->IsSamePLO(Mediator(other).Get()));
  }
}

TEST_F(Snapshot, SpellsOutItsIdentity) {
  // The names of the path are joined by "!", parts that are not set read NULL, and TIC is the
  // contract when none was chosen.
  EXPECT_EQ(
      IdentityOf(Plo({door1, handle1})),
      "NUQPrdLinkableObject/InstanceDescriptor:Door.1!Handle.1/RepInstance:NULL/ReferenceObject:NULL/Contract:TIC");
  EXPECT_THAT(IdentityOf(Plo({}, nullptr, door)),
              testing::HasSubstr("InstanceDescriptor:NULL/RepInstance:NULL/ReferenceObject:Static:PRODUCT:Door/"));

  const Object plo = Plo({door1, handle1}, shape1, face);
  // The name is emptied after the snapshot was made and the identity changes with it, so it is
  // spelled out at each call. An identity kept as a key would go stale.
  Store(door1, NUQAttr::kExternalId, {});
  EXPECT_THAT(IdentityOf(plo),
              testing::ContainsRegex(":!Handle.1/RepInstance:Shape.1/ReferenceObject:Static:.*:Face/"));
  // Once its shape is unloaded, the face can no longer be named, and the target reads as if there
  // were none.
  EXPECT_EQ(NUQPLMLifeCycle::Unload(shape.Get()), S_OK);
  EXPECT_THAT(IdentityOf(plo), testing::HasSubstr("/ReferenceObject:NULL/"));
}

TEST_F(Snapshot, OfAParameterIsUpdatedOutOfContext) {
  const NUQIHyxParm_var length = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateReal("Length", 12);
  Rep::Content(shape).AddParameter(length);
  // The same representation instance is used for both targets, so the contract depends on the kind
  // of target: TOC for a parameter, TIC for a face.
  for (const auto& [target, expected] : {std::pair(Object(length), Contract::TOC), std::pair(face, Contract::TIC)}) {
    // Preset to a contract that neither case expects, so the getter has to write it.
    Contract contract = Contract::NO;
    EXPECT_EQ(Mediator(Plo({}, shape1, target))->GetUpdateContract(contract), S_OK);
    EXPECT_EQ(contract, expected);
  }
}

TEST_F(Snapshot, OfAPathStandsForItsOccurrence) {
  const Object occurrence = Occurrence({door1, handle1});
  // Drops the report on the root made just above, so that the check below sees what the two calls
  // add. Evaluate reports nothing, while GetRefObj reports that it returned an occurrence.
  recorder.Clear();
  Object value;
  NUQILinkableObject_var referred;
  EXPECT_EQ(Mediator(Plo({door1, handle1}))->Evaluate(value), S_OK);
  EXPECT_EQ(value, occurrence);
  EXPECT_EQ(As<NUQIPLOUnfold>(Plo({door1, handle1}))->GetRefObj(referred), S_OK);
  EXPECT_EQ(referred, occurrence);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PLOSnapshotUnfold_GetRefObjReturnsOcc"));

  // With a representation instance the snapshot no longer stands for an occurrence. Evaluate fails
  // and clears the value left by the earlier call.
  EXPECT_EQ(Mediator(Plo({door1, handle1}, shape1))->Evaluate(value), E_FAIL);
  EXPECT_EQ(value, nullptr);
}

TEST_F(Snapshot, NeverHandsBackTheOccurrenceThatItWasGiven) {
  const Object stale = Occurrence({seat1});
  for (const Object& plo : {Plo({door1}), Object(Describe({door1}))}) {
    // Here a filled output is accepted and overwritten, unlike in
    // GetOccurrenceFromPathOfFirstInstances, which refuses one.
    NUQIPrdObject_var occurrence = stale;
    EXPECT_EQ(As<NUQIPLOUnfold>(plo)->GetUnfoldedOccurrence(occurrence), S_OK);
    EXPECT_EQ(occurrence, Occurrence({door1}));
  }
  NUQIPrdObject_var occurrence = stale;
  // Without a path there is no occurrence, and the failure must clear the stale one instead of
  // leaving it for the caller.
  EXPECT_EQ(Mediator(Plo({}, shape1))->GetOccurrence(occurrence), E_FAIL);
  EXPECT_EQ(occurrence, nullptr);
}

TEST_F(Snapshot, UnfoldsLikeItsDescription) {
  for (const Object& plo : {Plo({door1, handle1}, shape1, face), Object(Describe({door1, handle1}, shape1, face))}) {
    const NUQIPLOUnfold_var unfold = plo;
    // Filled beforehand: the unfolded path must replace seat1, not follow it.
    Path path{seat1};
    NUQILinkableObject_var object;
    NUQIPrdObject_var root;
    NUQIPrdRepInstance_var repInstance;
    NUQMathTransformation position;
    // A braced list is evaluated from left to right, and the outputs are read after the whole
    // statement, when the five calls are done.
    EXPECT_THAT((std::array{unfold->GetUnfoldedPathOfFirstInstances(path), unfold->GetRefObj(object),
                            unfold->GetUnfoldedRoot(root), unfold->GetUnfoldedRepInstance(repInstance),
                            unfold->GetUnfoldedTransformation(position)}),
                testing::Each(S_OK));
    EXPECT_THAT(path, ElementsAre(door1, handle1));
    EXPECT_THAT((Objects{object, root, repInstance}), ElementsAre(face, car, shape1));
    EXPECT_EQ(position.GetVector(), (NUQMathVector{5, 0, 0}));
  }
}

TEST_F(Snapshot, ToleratesATargetThatDoesNotUnfoldWhereADescriptionFails) {
  const Object weld = Entity(NUQTypeName::kConnection, "Weld", door);
  for (const auto& [plo, expected] :
       {std::pair(Plo({door1}, nullptr, weld), S_OK), std::pair(Object(Describe({door1}, nullptr, weld)), E_FAIL)}) {
    Path path;
    NUQIPrdRepInstance_var repInstance = shape1;
    EXPECT_EQ(As<NUQIPLOUnfold>(plo)->GetUnfoldedPathOfFirstInstances(path), expected);
    // The path is filled in both cases, also where the call returns E_FAIL, so the result code is
    // the one difference between them.
    EXPECT_THAT(path, ElementsAre(door1));
    // Neither has a representation instance to give, and neither hands back the stale one.
    EXPECT_EQ(As<NUQIPLOUnfold>(plo)->GetUnfoldedRepInstance(repInstance), E_FAIL);
    EXPECT_EQ(repInstance, nullptr);
  }
}

TEST_F(Snapshot, ReportsATargetThatIsGone) {
  const Object weld = Entity(NUQTypeName::kConnection, "Weld", door);
  const NUQIPLOUnfold_var plo = Plo({door1}, nullptr, weld);
  // The snapshot was made before the deletion, so it still refers to an object that is gone.
  ASSERT_EQ(TryDelete(weld), S_OK);
  NUQILinkableObject_var object;
  EXPECT_EQ(plo->GetRefObj(object), E_FAIL);
  // The call fails but still hands back the deleted object, so a caller must go by the result code
  // and not by a null test.
  EXPECT_EQ(object, weld);
  ASSERT_THAT(recorder.Reports(), ElementsAre("PLOSnapshotUnfold_Bad1"));
  EXPECT_THAT(recorder.diagnostics[0].text, testing::EndsWith("unknown object of type PCCMemWEQConnection"));
}

TEST_F(Snapshot, OfAContextualLinkIsPlacedAndShownThroughTheLink) {
  NUQPLMType::Declare({.name = "TestLink", .base = NUQTypeName::kConnection, .hasOwnLateType = true});
  const Object link = Entity("TestLink", "Link", door);
  // Set while this scope lasts. The input is given as seen from door, the reference that holds the
  // link, not from car.
  const auto input = NUQSetForScope(linkedInput, Plo({handle1}, shape1));
  const Object plo = Plo({door1}, nullptr, link);

  NUQMathTransformation position;
  EXPECT_EQ(As<NUQIPLOUnfold>(plo)->GetUnfoldedTransformation(position), S_OK);
  // The link's shift of (1, 0, 0) comes in through door1's own placement, so it cannot simply be
  // added to the (5, 0, 0) of handle1 seen in other tests.
  EXPECT_EQ(position.GetVector(), (NUQMathVector{10, 1, 0}));

  // Made and held first, so that the path shown leads through this root and can be compared with
  // it.
  const Object doorRoot = NewRootOccurrence(door);
  const auto path = NUQOmxSR<NUQPathElement>::Adopt(As<NUQIPathAccess>(plo)->GetPathElement());
  // The path follows the linked input, handle1 and shape1 below a root of door. Neither door1 nor
  // the link appears in it.
  EXPECT_THAT(path->Elements(), ElementsAre(doorRoot, Under(doorRoot, {handle1}), shape1));

  Object owner;
  // A link leads to the reference that holds it, a reference is its own owner, and a face has
  // none.
  EXPECT_EQ(Links::GetReferenceAggregatingContextualLinkOwner(link.Get(), owner), S_OK);
  EXPECT_EQ(owner, door);
  EXPECT_EQ(Links::GetReferenceAggregatingContextualLinkOwner(car.Get(), owner), S_OK);
  EXPECT_EQ(owner, car);
  EXPECT_EQ(Links::GetReferenceAggregatingContextualLinkOwner(face.Get(), owner), E_FAIL);
}

TEST_F(Snapshot, IsCarriedOverToAnotherPath) {
  const Object door2 = Add(car, door);
  const Mediator old = Plo({door1, handle1}, shape1, face);
  const auto carryOver = NUQPrdPLOPrivateServices::ComputeNewPLOFromPLOAndNewPath;
  Mediator moved;
  // seat1 does not lead to the handle that holds shape1, so the representation instance cannot be
  // kept and the move is refused with an error.
  EXPECT_THAT(carryOver(old, car, {seat1}, moved), IsRefusedWith("ProductERR_1204"));
  // A description is not accepted as the thing to move, even though it converts to a mediator.
  EXPECT_EQ(carryOver(Describe({door1}), car, {door2}, moved), E_FAIL);
  ASSERT_EQ(carryOver(old, car, {door2, handle1}, moved), S_OK);
  EXPECT_TRUE(moved->IsSamePLO(Mediator(Plo({door2, handle1}, shape1, face)).Get()));
  // The same call as before fails because moved is already filled, and it is cleared, so the
  // earlier result is lost to a caller that kept no other handle.
  EXPECT_EQ(carryOver(old, car, {door2, handle1}, moved), E_FAIL);
  EXPECT_EQ(moved, nullptr);
}

TEST_F(Snapshot, FitsAContextWithTheSameRoot) {
  const Mediator context = Plo({door1, handle1});
  // Compatibility compares roots: {door1, handle1} and {seat1} both start in car, while {handle1}
  // starts in door. A missing input is no obstacle.
  EXPECT_EQ(Links::IsContextAndInputCompatible(context, Mediator(Plo({seat1}))), S_OK);
  EXPECT_EQ(Links::IsContextAndInputCompatible(context, Mediator()), S_OK);
  EXPECT_EQ(Links::IsContextAndInputCompatible(context, Mediator(Plo({handle1}))), E_FAIL);
  EXPECT_EQ(Links::IsContextAndInputCompatible(context, Mediator(Describe({handle1}))), E_FAIL);

  EXPECT_EQ(Links::IsContextAndInputCompatible(Path{door1}, Path{seat1}), S_OK);
  EXPECT_EQ(Links::IsContextAndInputCompatible(Path{door1}, Path{}), S_OK);
  EXPECT_EQ(Links::IsContextAndInputCompatible(Path{door1}, Path{handle1}), E_FAIL);
  // A context without a path has no root to compare, so it fails even against an equally empty
  // input. An empty input alone is accepted.
  EXPECT_EQ(Links::IsContextAndInputCompatible(Path{}, Path{}), E_FAIL);
}

TEST_F(Snapshot, OfAContextTakesTheContractOfItsInput) {
  const NUQIPLOInfo_var context = Describe({door1});
  const NUQIPLOInfo_var input = Describe({seat1});
  NUQILinkableObject_var contextPlo;
  NUQILinkableObject_var inputPlo;
  EXPECT_EQ(Links::ComputePLOForContextAndInput(context, nullptr, contextPlo, inputPlo), E_FAIL);
  // The context carries its state from one turn to the next. It starts unlike TOC, takes it over
  // and then fits; against CO it is unlike again, and it still does not fit after the call.
  for (const auto& [contract, onceEqual] : {std::pair(Contract::TOC, S_OK), std::pair(Contract::CO, E_FAIL)}) {
    EXPECT_EQ(input->SetUpdateContract(contract), S_OK);
    EXPECT_EQ(Links::IsContextAndInputCompatible(context.Get(), input.Get()), E_FAIL);
    // The outputs are still filled from the first turn when the second begins; they are replaced,
    // not refused.
    EXPECT_EQ(Links::ComputePLOForContextAndInput(context, input, contextPlo, inputPlo), S_OK);
    EXPECT_EQ(Links::IsContextAndInputCompatible(context.Get(), input.Get()), onceEqual);
  }
  EXPECT_TRUE(Mediator(inputPlo)->IsSamePLO(Mediator(Plo({seat1})).Get()));
}

TEST_F(Snapshot, IsRebuiltUnlessItHasTheSharedDepth) {
  const Mediator context = Plo({door1, handle1});
  const auto adjust = [&](const Mediator& input) {
    std::pair<Mediator, Mediator> outputs;
    const HRESULT result = Links::ComputePLOWithDepthMngt(context, input, outputs.first, outputs.second);
    // Ties the result code to the outputs: success must come with an input, and failure without
    // one.
    EXPECT_EQ(result, outputs.second ? S_OK : E_FAIL);
    return outputs;
  };
  const Mediator apart = Plo({seat1});
  // The paths part at the first instance, so there is nothing to adjust and the very same objects
  // come back.
  EXPECT_EQ(adjust(apart), std::pair(context, apart));
  EXPECT_EQ(adjust(Plo({handle1})), std::pair(Mediator(), Mediator()));

  const Mediator sibling = Plo({door1, Add(door, seat)});
  // The two paths share door1, which makes a depth of 1. The input has it already and is returned
  // as it is; the context does not, so it is replaced by a new snapshot of the same place.
  NUQHandle<NUQPLOSnapshot>(sibling)->SetLevel(1);
  const auto [newContext, newInput] = adjust(sibling);
  EXPECT_NE(newContext, context);
  EXPECT_TRUE(newContext->IsSamePLO(context.Get()));
  EXPECT_EQ(newInput, sibling);
}

TEST_F(Snapshot, OutlivesItsSessionWhichTakesTheFactoryAlong) {
  const Mediator plo = Plo({door1, handle1}, shape1, face);
  const Object occurrence = Occurrence({door1, handle1});
  EXPECT_EQ(NUQInstantiateComponent<NUQIPLOInfoFactory>("NUQPrdLOFactory"), factory);

  NUQSession::Close();
  NUQIPrdLinkableObjectFactory_var next;
  NUQIPrdObject_var root;
  // The handles taken before Close may still be called, but whatever needs the session fails or
  // gives null.
  EXPECT_EQ(NUQGetPLOFactory(next), E_FAIL);
  EXPECT_EQ(plo->GetRoot(root), E_FAIL);
  EXPECT_EQ(As<NUQIPathAccess>(plo)->GetPathElement(), nullptr);
  EXPECT_TRUE(occurrence->IsNull());

  NUQSession::Open();
  EXPECT_EQ(NUQGetPLOFactory(next), S_OK);
  // The fixture still holds the old factory, so its address cannot be reused and the comparison
  // does prove that a new one was made.
  EXPECT_NE(next, factory);
}
