/*
 * Checks how instances are cloned, first through CloneInstances on the parent and then through the
 * clone calls that an instance itself offers. The fixture gives each test an assembly with one
 * bolt instance, Bolt.1, so the first clone of it is expected as Bolt.2. TryClone collects its
 * results in the shared list `clones`, which the tests read afterwards, while tests that call the
 * interfaces directly have to mind what the list still holds. The tests compare the children of
 * the assembly, the stored flags and the recorded events with the original, which has to stay as
 * it was.
 */
#include "AssemblyTest.h"
#include "NUQICfgFilterableModelerDelegation.h"
#include "NUQIMovable.h"
#include "NUQIPC2Component.h"
#include "NUQIPLMProductCloneInstance.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdNavigationSteps.h"
#include "OwnProcess.h"

namespace {

constexpr std::string_view kFlags[] = {NUQAttr::kIsFixedInstance, NUQAttr::kHasPGPRep, NUQAttr::kHasInstanciationValue};

class Cloning : public AssemblyTest {
 protected:
  // Empties the shared list first, because CloneInstances answers E_INVALIDARG when the result
  // list already holds something. That makes it fit for several calls in one test.
  HRESULT TryClone(const Objects& instances) {
    clones.RemoveAll();
    return As<NUQIPLMProductCloneInstance>(assembly)->CloneInstances(instances, clones);
  }

  const Object assembly = Reference("Asm");
  const Object bolt = Reference("Bolt");
  // Declared after `assembly` and `bolt` because its initializer uses both, and members are
  // initialized in the order of declaration.
  const Object original = Add(assembly, bolt);
  NUQListPtrNUQIPLMComponent clones;
};

TEST_F(Cloning, GivesAFreeTwinAndLeavesTheOriginal) {
  Place(original, Translation(5, 0, 0));
  for (const auto flag : kFlags) Store(original, flag, true);

  // The null entry is passed over rather than refused: two entries go in, one clone comes out.
  ASSERT_EQ(TryClone({nullptr, original}), S_OK);
  ASSERT_THAT(NamesOf(clones), ElementsAre("Bolt.2"));
  const Object clone = clones.First();
  EXPECT_THAT(Children(assembly), ElementsAre(original, clone));
  EXPECT_EQ(ReferenceOf(clone), bolt);
  EXPECT_THAT(As<NUQIMovable>(clone)->GetPosition(), IsAt(Translation(5, 0, 0)));
  // A flag that was true on the original has to read as a stored false on the clone, while the
  // position is carried over.
  for (const auto flag : kFlags) {
    EXPECT_EQ(Stored(clone, flag), false) << flag;
    EXPECT_EQ(Stored(original, flag), true) << flag;
  }
  EXPECT_EQ(recorder.events.back().action, Action::Create);
  EXPECT_THAT(recorder.events.back().objects, ElementsAre(clone));
}

TEST_F(Cloning, KeepsTheNameServerFromGivingTheNameOfACloneAgain) {
  IN_OWN_PROCESS("RUV_TKX_IN=1");
  ASSERT_EQ(TryClone({original}), S_OK);
  // The clone already took Bolt.2, so this ordinary Add must get Bolt.3. If cloning did not count
  // its name as used, Bolt.2 would be given twice.
  Add(assembly, bolt);
  EXPECT_THAT(ChildNames(assembly), ElementsAre("Bolt.1", "Bolt.2", "Bolt.3"));
}

TEST_F(Cloning, ChecksTheWholeListFirst) {
  const Object removed = Add(assembly, bolt);
  ASSERT_EQ(TryRemove(assembly, removed), S_OK);
  // The strangers are an instance under another parent, a reference and an instance already taken
  // out of the assembly. Each follows the valid `original`, so a clone made before the whole list
  // was checked would show up among the children at the end.
  for (const Object& stranger : {Add(Reference("Shelf"), bolt), bolt, removed}) {
    EXPECT_EQ(TryClone({original, stranger}), E_FAIL);
  }
  EXPECT_EQ(TryClone({}), E_INVALIDARG);
  clones.Append(As<NUQIPLMComponent>(bolt));
  // Bypasses TryClone on purpose, since that would empty the list and hide the refusal of a filled
  // one.
  EXPECT_EQ(As<NUQIPLMProductCloneInstance>(assembly)->CloneInstances({original}, clones), E_INVALIDARG);
  EXPECT_THAT(Children(assembly), ElementsAre(original));
}

TEST_F(Cloning, GoesOnAfterARefusalAndReportsTheFirst) {
  const Object crane = Reference("Crane");
  const Object lost = Reference("Lost");
  const Object tooLarge = Add(assembly, crane);
  const Object dangling = Add(assembly, lost);
  // The scales are stored only after Crane was added. From then on its existing instance can be
  // refused as a clone because the two scales differ.
  Store(assembly, NUQAttr::kScale, NUQUnicodeString("NormalScale"));
  Store(crane, NUQAttr::kScale, NUQUnicodeString("LargeScale"));
  ASSERT_EQ(NUQPLMLifeCycle::Unload(lost.Get()), S_OK);

  // Two of the three fail, yet `original` is still cloned. The error that comes back is that of
  // the first failure, the crane.
  EXPECT_THAT(TryClone({tooLarge, dangling, original}), IsRefusedWith("ProductERR_3203"));
  EXPECT_THAT(NamesOf(clones), ElementsAre("Bolt.2"));
  // With the order turned round, the first failure is the unloaded reference, which leaves no
  // error object. The later refusal of the crane must not put its own in that place.
  EXPECT_EQ(TryClone({dangling, tooLarge}), E_FAIL);
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);

  NUQPrdInternalFlags::Current().deactivateBusinessLogicByZmoScriptAggregation = true;
  EXPECT_EQ(TryClone({tooLarge}), S_OK);
  // Crane.2 follows Crane.1 directly, so the two refused attempts used up no number.
  EXPECT_THAT(NamesOf(clones), ElementsAre("Crane.2"));
}

TEST_F(Cloning, TakesFurtherComponentsAlongAndKeepsLogicalIdentifiersOnRequest) {
  const auto logicalId = [](const NUQIPC2Component_var& object) { return object->GetPLMID().GetLogicalIdAsString(); };
  const NUQICfgFilterableModelerDelegation_var delegation = original;
  const NUQIPLMComponent_var nut = Add(assembly, Reference("Nut"));
  NUQICfgFilterable_var clone;

  // Further components have to be instances; a reference such as `bolt` is turned down.
  EXPECT_EQ(delegation->PerformClone({As<NUQIPLMComponent>(bolt)}, clone, clones), E_INVALIDARG);
  ASSERT_EQ(delegation->PerformClone({}, clone, clones), S_OK);
  EXPECT_NE(logicalId(clone), logicalId(original));

  // The clone of `original` comes back in `clone`, that of the nut in `clones`. Both keep the
  // logical identifier of their source, unlike the clone that PerformClone made above.
  ASSERT_EQ(delegation->PerformLogicalClone({nut}, clone, clones), S_OK);
  EXPECT_EQ(logicalId(clone), logicalId(original));
  EXPECT_EQ(logicalId(clones.First()), logicalId(nut));
  EXPECT_THAT(ChildNames(assembly), ElementsAre("Bolt.1", "Nut.1", "Bolt.2", "Bolt.3", "Nut.2"));
}

TEST_F(Cloning, ResetsTheOtherInstancesWithoutUnfreezingThem) {
  for (const auto flag : kFlags) Store(original, flag, true);
  Store(bolt, NUQAttr::kHasPGPRep, true);
  // Mixes a reference, a null and an instance. The call succeeds, resets flags on the instance and
  // leaves the reference untouched.
  clones = {As<NUQIPLMComponent>(bolt), nullptr, As<NUQIPLMComponent>(original)};
  NUQICfgFilterable_var none;

  EXPECT_EQ(As<NUQICfgFilterableModelerDelegation>(original)->PostPerformClone({}, none, clones), S_OK);
  // The expected value is itself a comparison: true for kIsFixedInstance, false for the other two
  // flags. CloneInstances, by contrast, clears all three on its clones.
  for (const auto flag : kFlags) EXPECT_EQ(Stored(original, flag), flag == NUQAttr::kIsFixedInstance) << flag;
  EXPECT_EQ(Stored(bolt, NUQAttr::kHasPGPRep), true);
}

}  // namespace
