/*
 * Checks which edits of a product structure the integrity rules accept and which they refuse, and
 * with which error. Logical nodes point to axis systems, their architectures, and the rules tie
 * the nesting of nodes and the targets of positioned instances to the nesting of those axis
 * systems. The Try helpers carry out an edit and the Check helpers call the rule function
 * directly. Edits that succeed stay in place, so later expectations in a test depend on the steps
 * before them.
 */
#include "NUQPLMLifeCycle.h"
#include "NUQPrdPositioningSRServices.h"
#include "OwnProcess.h"
#include "PositioningTest.h"

using namespace NUQPrdPositioningSRServices;

namespace {

class StructureRules : public PositioningTest {
 protected:
  // Carries out the replacement through the father's product interface. The instance handed back
  // is dropped, as callers need just the result and can read the new state from the father.
  static HRESULT TryReplace(const Object& father, const Object& instance, const Object& reference) {
    NUQIPLMProducts_var replaced;
    return As<NUQIPLMProducts>(father)->ReplaceProduct(As<NUQIPLMProducts>(instance).Get(),
                                                       As<NUQIPLMProducts>(reference).Get(), false, replaced.Out());
  }
  // Asks the rule alone, so the instance can be used again on the next line whatever the answer
  // is.
  static HRESULT CheckReplace(const Object& instance, const Object& reference) {
    return CheckIntegrityRulesBeforeReplace(Inst(instance), Ref(reference));
  }
  // Pastes an existing instance, which brings along the targets it is already positioned on.
  static HRESULT CheckPaste(const Object& parent, const Object& instance) {
    return CheckIntegrityRulesBeforePaste(Ref(parent), Inst(instance));
  }
  // Pastes a reference for which there is no instance yet, so its intended targets come as
  // identifiers. An empty list stands for an unpositioned paste.
  static HRESULT CheckPaste(const Object& parent, const Object& child, const Objects& targets) {
    Identifiers identifiers;
    for (const Object& target : targets) identifiers.Append(IdOf(target));
    return CheckIntegrityRulesBeforePaste(Ref(parent), Ref(child), identifiers);
  }
};

TEST_F(StructureRules, NestLogicalNodesAsTheirArchitecturesAreNested) {
  const Object unloaded = AxisSystem("Unloaded");
  const Object orphan = LogicalNode({unloaded});
  // The node still refers to the axis system, but it can no longer be resolved. This gives a third
  // state beside a node with one architecture and a node with none.
  ASSERT_EQ(NUQPLMLifeCycle::Unload(unloaded.Get()), S_OK);

  // ProductERR_3011 means that the child's architecture does not lie within the parent's, 3019
  // that one side has none, and 3020 that one side has several or an unresolved one. In the last
  // row both 3019 and 3020 could apply, and 3020 wins.
  const std::tuple<Object, Object, std::string> refusals[] = {
      {car, LogicalNode({elsewhere}), "ProductERR_3011"},
      {doorNode, car, "ProductERR_3011"},
      {car, LogicalNode({}), "ProductERR_3019"},
      {LogicalNode({}), doorNode, "ProductERR_3019"},
      {car, LogicalNode({door, roof}), "ProductERR_3020"},
      {car, orphan, "ProductERR_3020"},
      {orphan, doorNode, "ProductERR_3020"},
      {LogicalNode({}), orphan, "ProductERR_3020"},
  };
  for (const auto& [parent, child, error] : refusals) {
    // The children are compared as well, because a refused add must not leave an instance behind.
    const Objects before = Children(parent);
    EXPECT_THAT(TryAdd(parent, child), IsRefusedWith(error));
    EXPECT_EQ(Children(parent), before);
  }

  // The child's architecture may be the parent's own (body), a direct child of it (door) or one
  // further down (handle).
  for (const Object& architecture : {body, door, handle}) EXPECT_TRUE(IsFixed(Add(car, LogicalNode({architecture}))));
  // Being fixed does not make the node positioned: it has no target of its own.
  EXPECT_FALSE(IsPositioned(Children(car).Last()));
  // A missing architecture blocks child nodes, not ordinary parts.
  EXPECT_EQ(TryAdd(LogicalNode({}), part), S_OK);
}

TEST_F(StructureRules, KeepASiblingsTargetOutOfANewNodesArchitecture) {
  // The handle lies inside the door, so a door node placed beside the bolt would take over the
  // bolt's target. The refusals below reach this same conflict by add, by replace and by both
  // forms of paste.
  ASSERT_EQ(TryPosition(bolt, handle), S_OK);
  const Object roofNode = Add(car, LogicalNode({roof}));
  // Placed under an ordinary parent, where the rule does not apply, to get an instance that can be
  // pasted into the car.
  const Object loose = Add(Reference("Shelf"), doorNode);

  EXPECT_THAT(TryAdd(car, doorNode), IsRefusedWith("ProductERR_3018"));
  EXPECT_THAT(CheckReplace(roofNode, doorNode), IsRefusedWith("ProductERR_3018"));
  EXPECT_THAT(CheckPaste(car, loose), IsRefusedWith("ProductERR_3018"));
  EXPECT_THAT(CheckPaste(car, doorNode, {door}), IsRefusedWith("ProductERR_3018"));
  // The target may itself be the new node's architecture. The conflict starts when it lies below
  // that architecture.
  EXPECT_EQ(TryAdd(car, LogicalNode({handle})), S_OK);
}

TEST_F(StructureRules, KeepAnAxisSystemWhereItsNodeNeedsIt) {
  // From here on the door must stay reachable below the body, the car's architecture, or the door
  // node would lose its place.
  const Object doorInCar = Add(car, doorNode);
  EXPECT_THAT(TryRemove(body, doorInBody), IsRefusedWith("ProductERR_3011"));
  EXPECT_THAT(TryDelete(doorInBody), IsRefusedWith("ProductERR_3011"));
  EXPECT_THAT(CheckReplace(doorInBody, elsewhere), IsRefusedWith("ProductERR_3011"));
  // Adding the door elsewhere is refused too, since that instance of it would lie outside the
  // body.
  EXPECT_THAT(TryAdd(elsewhere, door), IsRefusedWith("ProductERR_3011"));
  EXPECT_THAT(Children(body), ElementsAre(doorInBody, roofInBody));

  // The roof is itself in the body, so this gives the door a second valid place. The direct
  // instance can then go, but the one in the roof becomes the last and is held until the door node
  // leaves the car.
  const Object doorInRoof = Add(roof, door);
  EXPECT_EQ(TryRemove(body, doorInBody), S_OK);
  EXPECT_THAT(TryRemove(roof, doorInRoof), IsRefusedWith("ProductERR_3011"));
  ASSERT_EQ(TryRemove(car, doorInCar), S_OK);
  EXPECT_EQ(TryRemove(roof, doorInRoof), S_OK);
}

// A shelf has no architecture to compare with, so adding the node succeeds. The later removal of
// the door is refused with 3001 instead of the 3011 given for a node inside a node.
TEST_F(StructureRules, NoticeANodeUnderAnOrdinaryParentOnlyWhenItsAxisSystemIsEdited) {
  ASSERT_EQ(TryAdd(Reference("Shelf"), doorNode), S_OK);
  EXPECT_THAT(TryRemove(body, doorInBody), IsRefusedWith("ProductERR_3001"));
}

TEST_F(StructureRules, PlaceATargetOnlyWhereItsOwnersMayPoint) {
  // The bolt in the car now points to the roof, so a further instance of the roof must also be a
  // place the bolt may point to. Outside the body that fails with 3005, and below the door, which
  // belongs to the sibling door node, with 3021.
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);
  Add(car, doorNode);
  // No node in the car has the pillar as its architecture, so the roof may be added below it.
  const Object pillar = AxisSystem("Pillar");
  Add(body, pillar);

  EXPECT_THAT(TryAdd(elsewhere, roof), IsRefusedWith("ProductERR_3005"));
  EXPECT_THAT(TryAdd(door, roof), IsRefusedWith("ProductERR_3021"));
  EXPECT_THAT(TryAdd(handle, roof), IsRefusedWith("ProductERR_3021"));
  EXPECT_THAT(CheckReplace(handleInDoor, roof), IsRefusedWith("ProductERR_3021"));
  EXPECT_THAT(CheckPaste(elsewhere, roofInBody), IsRefusedWith("ProductERR_3005"));
  EXPECT_EQ(TryAdd(pillar, roof), S_OK);
}

TEST_F(StructureRules, LeaveAShellExactlyOneChild) {
  const Object shell = Shell();
  const Object child = Add(shell, elsewhere);

  EXPECT_THAT(TryAdd(shell, roof), IsRefusedWith("ProductERR_3015"));
  EXPECT_THAT(CheckPaste(shell, roof, {body}), IsRefusedWith("ProductERR_3015"));
  EXPECT_THAT(TryRemove(shell, child), IsRefusedWith("ProductERR_3016"));
  // With add and remove both refused, replacing is the way to change the child, as the count stays
  // at one.
  EXPECT_EQ(TryReplace(shell, child, roof), S_OK);

  // Creates the second child directly as an entity, since the regular add refuses it. Replacing in
  // this state is refused, while removing the surplus is accepted because it brings the count from
  // two back to one.
  const Object surplus = Entity(NUQTypeName::kInstance, "Surplus", shell, elsewhere);
  EXPECT_THAT(CheckReplace(surplus, handle), IsRefusedWith("ProductERR_3015"));
  EXPECT_EQ(TryRemove(shell, surplus), S_OK);
}

TEST_F(StructureRules, ReplaceUnderANodeOnlyLikeWithLike) {
  const Object doorInCar = Add(car, doorNode);
  EXPECT_THAT(CheckReplace(doorInCar, part), IsRefusedWith("ProductERR_3010"));
  EXPECT_THAT(CheckReplace(bolt, doorNode), IsRefusedWith("ProductERR_3014"));
  // A node in place of a node is not enough: its architecture must also fit the parent's.
  EXPECT_THAT(CheckReplace(doorInCar, LogicalNode({elsewhere})), IsRefusedWith("ProductERR_3011"));
  EXPECT_EQ(CheckReplace(doorInCar, LogicalNode({roof})), S_OK);
  EXPECT_EQ(TryReplace(car, bolt, Reference("Rivet")), S_OK);

  // Once the instance is positioned on its own architecture, a node for the roof no longer fits,
  // though it did three lines earlier. Another node for the same door does.
  ASSERT_EQ(TryPosition(doorInCar, door), S_OK);
  EXPECT_THAT(CheckReplace(doorInCar, LogicalNode({roof})), IsRefusedWith("ProductERR_3013"));
  EXPECT_TRUE(FAILED(TryReplace(car, doorInCar, LogicalNode({roof}))));
  EXPECT_EQ(TryReplace(car, doorInCar, LogicalNode({door})), S_OK);
}

TEST_F(StructureRules, RefuseToCloneAnArchitectureWhoseNodeIsPositionedOnAShell) {
  const Object doorInCar = Add(car, doorNode);
  const Object shell = Shell();
  ASSERT_EQ(TryInsertShell(body, {doorInBody}, shell), S_OK);
  // Read from the shell, because the insertion has moved the door one level down.
  const Object doorInShell = Children(shell).First();
  EXPECT_EQ(CheckIntegrityRulesBeforeClone(Inst(doorInShell)), S_OK);

  ASSERT_EQ(TryPosition(doorInCar, shell), S_OK);
  EXPECT_THAT(CheckIntegrityRulesBeforeClone(Inst(doorInShell)), IsRefusedWith("ProductERR_3007"));
  // The refusal hangs on the instance below the shell and not on the door itself: an instance of
  // the same door on a shelf can still be cloned.
  EXPECT_EQ(CheckIntegrityRulesBeforeClone(Inst(Add(Reference("Shelf"), door))), S_OK);
}

TEST_F(StructureRules, PasteAPositionedInstanceOnlyWhereItsTargetsBelong) {
  const Object shelf = Reference("Shelf");
  EXPECT_EQ(CheckPaste(shelf, bolt), S_OK);
  EXPECT_EQ(CheckPaste(shelf, part, {}), S_OK);
  // The two targets lie in different branches, handle in door and roof in body, so a parent can
  // cover one of them without the other.
  ASSERT_EQ(TryPosition(bolt, handle), S_OK);
  ASSERT_EQ(TryPosition(bolt, roof), S_OK);

  EXPECT_THAT(CheckPaste(shelf, bolt), IsRefusedWith("ProductERR_3017"));
  EXPECT_THAT(CheckPaste(shelf, part, {roof}), IsRefusedWith("ProductERR_3017"));

  // An instance needs all of its targets in place; of identifiers, one is enough.
  EXPECT_THAT(CheckPaste(doorNode, bolt), IsRefusedWith("ProductERR_3005"));
  EXPECT_THAT(CheckPaste(doorNode, part, {roof}), IsRefusedWith("ProductERR_3005"));
  EXPECT_EQ(CheckPaste(doorNode, part, {roof, handle}), S_OK);
  EXPECT_EQ(CheckPaste(doorNode, part, {door}), S_OK);

  // The body contains both targets, so the bolt fits until child nodes are added. Then the handle
  // lies inside the door node's architecture and is refused with 3012, while the door itself
  // remains a valid target.
  const Object van = LogicalNode({body});
  EXPECT_EQ(CheckPaste(van, bolt), S_OK);
  Add(van, LogicalNode({roof}));
  Add(van, doorNode);
  EXPECT_THAT(CheckPaste(van, bolt), IsRefusedWith("ProductERR_3012"));
  EXPECT_THAT(CheckPaste(van, part, {handle}), IsRefusedWith("ProductERR_3012"));
  EXPECT_EQ(CheckPaste(van, part, {door}), S_OK);
}

// Here the caller gets a bare E_FAIL and no last error to show. A reference without targets still
// passes, as there is nothing to compare with the architecture.
TEST_F(StructureRules, FailAPasteUnderANodeWithoutArchitectureSilently) {
  const Object bare = LogicalNode({});
  EXPECT_EQ(CheckPaste(bare, bolt), E_FAIL);
  EXPECT_EQ(CheckPaste(bare, part, {roof}), E_FAIL);
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
  EXPECT_EQ(CheckPaste(bare, part, {}), S_OK);
}

TEST_F(StructureRules, IgnoreTheComponentArchitectureWhenSwitchedOff) {
  // With this setting the edits below succeed, although the same kinds of edit are refused with
  // 3012, 3018 and 3021 in other tests.
  IN_OWN_PROCESS("PRD_INTEGRITY_RULES_FOR_VDRP_ORGANIZATIONAL_NODE=0");
  Add(car, doorNode);
  EXPECT_EQ(TryPosition(bolt, handle), S_OK);
  EXPECT_EQ(TryAdd(car, doorNode), S_OK);
  EXPECT_EQ(TryAdd(door, handle), S_OK);
  EXPECT_EQ(CheckPaste(car, part, {handle}), S_OK);
  // The switch does not reach this function: called directly, it still refuses a handle that lies
  // below the door.
  EXPECT_THAT(CheckIntegrityRulesForPosSpecTargetAsNotChildOfPosArchTargets(Ref(handle), Ref(body), {Ref(door)}),
              IsRefusedWith("ProductERR_3012"));
}

TEST_F(StructureRules, FindAComponentArchitectureBelowDeepAndSharedNodes) {
  Object level = car;
  // Two instances per level give 2 to the power of 5000 paths through about 5000 nodes. A search
  // has to remember the nodes it has visited to finish, and one call per level could exhaust the
  // stack.
  for (int depth = 0; depth < 5000; ++depth) {
    const Object next = LogicalNode({});
    Entity(NUQTypeName::kInstance, {}, level, next);
    Entity(NUQTypeName::kInstance, {}, level, next);
    level = next;
  }
  // The nodes in between have no architecture, so the search must pass through them to find the
  // door at the bottom.
  Entity(NUQTypeName::kInstance, {}, level, doorNode);

  EXPECT_THAT(TryPosition(bolt, handle), IsRefusedWith("ProductERR_3012"));
  EXPECT_EQ(TryPosition(bolt, roof), S_OK);
}

TEST_F(StructureRules, PassNullAndDeletedObjects) {
  const Object gone = Add(elsewhere, roof);
  ASSERT_EQ(TryDelete(elsewhere), S_OK);
  // The pairs are nothing at all, a deleted parent with its former child, and a live parent
  // without an instance. The rules have nothing to object to in these cases and must not fail on
  // them.
  for (const auto& [parent, instance] : {std::pair<Object, Object>{}, {elsewhere, gone}, {body, nullptr}}) {
    EXPECT_EQ(CheckIntegrityRulesBeforeAdd(Ref(parent), nullptr), S_OK);
    EXPECT_EQ(CheckIntegrityRulesBeforeRemove(Ref(parent), Inst(instance)), S_OK);
    EXPECT_EQ(CheckIntegrityRulesBeforeClone(Inst(instance)), S_OK);
    EXPECT_EQ(CheckReplace(instance, parent), S_OK);
    EXPECT_EQ(CheckPaste(parent, instance), S_OK);
  }
}

}  // namespace
