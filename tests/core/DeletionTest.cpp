/*
 * Checks the deletion of entities together with the hooks that take part in it, including hooks
 * that refuse, throw, delete more or close the session. Instances of a type declared by the
 * fixture carry Witness, which logs each hook call in a shared list. It also runs, once, a
 * function that the test has left for it. The tests then compare the log, the result code and what
 * is left in the session. The last two go for scale: many identifiers and a very deep chain.
 */
#include <numeric>
#include <random>

#include "AssemblyTest.h"
#include "NUQEntityStore.h"
#include "NUQPLMClientCoreInformSEOnActionAdaptor.h"
#include "NUQRegistration.h"
#include "NUQSession.h"
#include "NUQSysWeakRef.h"

namespace {

// Shared at file level, because the tests never hold a Witness to ask. An entry reads "check a in
// Frame 1": the hook, the entity, its father and the number of the context.
std::vector<std::string> calls;
std::function<void()> duringCheck;
std::function<void()> duringDeletion;

}  // namespace

/// Notes what it is told, refuses the deletion of what is named "Welded", and holds its own entity.
class Witness final : public NUQPLMClientCoreInformSEOnActionAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) override {
    Note("check", context);
    // The function is taken out of the variable before it runs, so a hook called again from inside
    // it does not start it a second time.
    if (duringCheck) std::exchange(duringCheck, nullptr)();
    // Refuses only after noting the call, so refused checks are in the log as well.
    return NameOf(this) == "Welded" ? E_UNEXPECTED : S_OK;
  }

  HRESULT BeforeDeleteInContext(NUQDeletionContext context) override {
    Note("delete", context);
    if (duringDeletion) std::exchange(duringDeletion, nullptr)();
    return S_OK;
  }

  HRESULT ChangeComponentState(NUQComponentState) override {
    // Lets go of the entity when its state changes; otherwise the two would keep each other alive.
    self_ = nullptr;
    return S_OK;
  }

 private:
  void Note(const std::string& call, NUQDeletionContext context) {
    self_ = GetImpl();
    calls.push_back(call + ' ' + NameOf(this) + " in " + NameOf(NUQEntity::Of(this).Father()) + ' ' +
                    std::to_string(static_cast<int>(context)));
  }

  // Set by each noted call. From then on the entity holds its extension and the extension holds
  // the entity, a cycle that counting references alone would not free.
  Object self_;
};
// Stateful, because self_ belongs to one entity.
NUQ_DEFINE_EXTENSION(Witness, ClassKind::Stateful, "PCCMemWatchedInstance");
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, Witness);

namespace {

class Deletion : public AssemblyTest {
 protected:
  Deletion() {
    NUQPLMType::Declare({.name = "WatchedInstance", .base = NUQTypeName::kInstance, .hasOwnLateType = true});
    // Only the log is emptied here. A test that sets one of the two functions must also make its
    // hook run, or the function stays for a later test.
    calls.clear();
  }

  NUQEntitySR Watched(std::string_view name) { return NUQEntitySR(Entity("WatchedInstance", name, frame, bolt)); }

  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
};

TEST_F(Deletion, AsksAllBeforeItTellsAnyAndLeavesThemHarmless) {
  const NUQEntitySR a = Watched("a");
  const NUQEntitySR b = Watched("b");
  // "a" is listed twice, yet it is checked and told once. Both checks come before the first
  // deletion is told.
  ASSERT_EQ(NUQPLMClientCore::GetCurrent()->DeleteEntities({a, b, a}), S_OK);

  EXPECT_THAT(calls,
              ElementsAre("check a in Frame 1", "check b in Frame 1", "delete a in Frame 1", "delete b in Frame 1"));
  EXPECT_THAT(Children(frame), IsEmpty());
  // A deleted entity that is still held keeps its name, but has no components left, takes no
  // writes and cannot be deleted again.
  EXPECT_TRUE(a->IsNull());
  EXPECT_EQ(NameOf(a), "a");
  EXPECT_FALSE(a->QueryComponent<NUQBaseUnknown>());
  EXPECT_EQ(a->SetDiscipline("Design"), E_FAIL);
  EXPECT_EQ(TryDelete(a), E_INVALIDARG);
}

TEST_F(Deletion, ARemovedInstanceIsToldByTheHookThatItsLateTypeGives) {
  const NUQEntitySR loose = Watched("Loose");
  const NUQEntitySR welded = Watched("Welded");
  // The code of the refusing hook comes back unchanged.
  EXPECT_EQ(TryRemove(frame, Object(welded.Get())), E_UNEXPECTED);
  EXPECT_EQ(TryRemove(frame, Object(loose.Get())), S_OK);

  EXPECT_THAT(calls, ElementsAre("check Welded in Frame 1", "check Loose in Frame 1", "delete Loose in Frame 1"));
  EXPECT_THAT(ChildNames(frame), ElementsAre("Welded"));
}

TEST_F(Deletion, OneRefusalKeepsEverything) {
  const NUQEntitySR loose = Watched("Loose");
  EXPECT_EQ(NUQPLMClientCore::GetCurrent()->DeleteEntities({loose, Watched("Welded")}), E_UNEXPECTED);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Loose", "Welded"));
  // "Loose" had passed its check before "Welded" refused; it must be free to go later, in a
  // deletion of its own.
  EXPECT_EQ(TryDelete(loose), S_OK);
}

TEST_F(Deletion, AReferenceGoesOnlyWhenUnusedAndThenTakesItsChildren) {
  const NUQEntitySR welded = Watched("Welded");
  const Object port = Entity(NUQTypeName::kPort, "Socket", frame);
  // Fails because "Welded" is still an instance of the bolt. Once the frame has taken that
  // instance along, the bolt can go.
  EXPECT_EQ(TryDelete(bolt), E_FAIL);
  EXPECT_FALSE(bolt->IsNull());

  EXPECT_EQ(TryDelete(frame), S_OK);
  // Children that go with their father are not asked, so "Welded" cannot refuse; they are only
  // told, with context 2 instead of 1.
  EXPECT_THAT(calls, ElementsAre("delete Welded in Frame 2"));
  EXPECT_TRUE(welded->IsNull() && port->IsNull());
  EXPECT_EQ(TryDelete(bolt), S_OK);
}

TEST_F(Deletion, ALargeDeletionTellsEachInTheOrderOfItsFather) {
  std::vector<NUQEntitySR> instances;
  std::vector<std::string> expected;
  for (int index = 1; index <= 9; ++index) {
    instances.push_back(Watched("w" + std::to_string(index)));
    expected.push_back("delete w" + std::to_string(index) + " in Frame 2");
  }
  EXPECT_EQ(TryDelete(frame), S_OK);
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(
      std::all_of(instances.begin(), instances.end(), [](const NUQEntitySR& entity) { return entity->IsNull(); }));
  EXPECT_EQ(TryDelete(bolt), S_OK);
}

TEST_F(Deletion, AHookMayDeleteMoreButCannotAddToWhatIsGoing) {
  const NUQEntitySR a = Watched("a");
  const Object door = Reference("Door");
  // Runs while the frame is going. Deleting "a", which is going too, succeeds without telling it
  // twice, and an unrelated reference may go at once. A new instance under the frame is refused
  // with an exception.
  duringDeletion = [&] {
    EXPECT_EQ(TryDelete(a), S_OK);
    EXPECT_EQ(TryDelete(door), S_OK);
    EXPECT_ANY_THROW(Watched("late"));
  };
  EXPECT_EQ(TryDelete(frame), S_OK);
  EXPECT_THAT(calls, ElementsAre("delete a in Frame 2"));
  EXPECT_TRUE(a->IsNull() && door->IsNull());
}

TEST_F(Deletion, ACheckCannotTakeAwayWhatASurvivorNeeds) {
  const NUQEntitySR welded = Watched("Welded");
  duringCheck = [&] {
    // While the check is open, the entity, its father and its reference must all stay, since a
    // refusal would leave the instance in need of them. The unrelated "Door" may go.
    for (const Object& needed : {Object(welded), frame, bolt}) EXPECT_EQ(TryDelete(needed), E_FAIL) << NameOf(needed);
    EXPECT_EQ(TryDelete(Reference("Door")), S_OK);
  };
  EXPECT_EQ(TryDelete(welded), E_UNEXPECTED);
  EXPECT_THAT(Children(frame), ElementsAre(welded));
  EXPECT_EQ(TryDelete(frame), S_OK);
}

TEST_F(Deletion, OnceDecidedItIsCarriedThroughThoughAHookThrows) {
  const NUQEntitySR a = Watched("a");
  const NUQEntitySR b = Watched("b");
  duringDeletion = [&] {
    // Succeeds although "a" and "b" are instances of the bolt, because both are already going.
    EXPECT_EQ(TryDelete(bolt), S_OK);
    throw std::runtime_error("no more bolts");
  };
  // The exception reaches the caller only after "b" has been told and both are gone.
  EXPECT_THROW(std::ignore = NUQPLMClientCore::GetCurrent()->DeleteEntities({a, b}), std::runtime_error);
  EXPECT_EQ(calls.back(), "delete b in Frame 1");
  EXPECT_THAT(Children(frame), IsEmpty());
}

TEST_F(Deletion, AHookMayEndTheSession) {
  const NUQEntitySR a = Watched("a");
  // Declared outside the function, so that the test can show that the deletion from the old
  // session leaves an entity of the new one alone.
  Object stranger;
  duringDeletion = [&] {
    NUQSession::Close();
    NUQSession::Open();
    stranger = Reference("Stranger");
  };
  EXPECT_EQ(TryDelete(a), S_OK);
  EXPECT_TRUE(frame->IsNull());
  EXPECT_EQ(TryDelete(stranger), S_OK);
}

TEST_F(Deletion, EveryEntityIsFoundByItsIdentifierWhicheverWentBeforeIt) {
  // Enough for the session's table of entities to grow, to hold runs of neighbours, and to shrink again.
  std::vector<Object> parts;
  std::vector<NUQComponentId> ids;
  for (int index = 0; index < 1500; ++index) {
    // The list keeps removed parts referenced, so the address of one cannot be reused by another
    // and confuse the comparison in isFound.
    parts.push_back(Add(frame, bolt));
    ids.emplace_back(parts.back().Get());
  }
  std::vector<std::size_t> order(parts.size());
  std::iota(order.begin(), order.end(), 0);
  // A fixed seed repeats the same order on each run with the same library.
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  const auto isFound = [&](std::size_t index) {
    Object found;
    return SUCCEEDED(ids[index].QueryObjectInSession(CLSID_NUQBaseUnknown, found.Out())) && found == parts[index];
  };

  std::vector<bool> isGone(parts.size());
  for (std::size_t step = 0; step < order.size(); ++step) {
    ASSERT_EQ(TryRemove(frame, parts[order[step]]), S_OK);
    isGone[order[step]] = true;
    // A full look costs 1500 searches, so it is made after every 100th removal and after each of
    // the last 20, where the table is nearly empty.
    if (step % 100 != 99 && step < order.size() - 20) continue;
    for (std::size_t index = 0; index < parts.size(); ++index) {
      ASSERT_EQ(isFound(index), !isGone[index]) << "part " << index << " after " << step + 1 << " removals";
    }
  }
}

TEST_F(Deletion, EndingTheSessionFreesADeepChainAndItsCycles) {
  const NUQPLMType& reference = *NUQPLMType::Find(NUQTypeName::kReference);
  const NUQPLMType& instance = *NUQPLMType::Find(NUQTypeName::kInstance);
  NUQEntityStore& store = NUQEntityStore::Current();
  NUQEntity* lowest = NUQEntity::From(bolt.Get());
  // Each round puts an instance under the lowest reference and goes on from its new target.
  // Freeing this with one nested call per level would go at least 100,000 calls deep.
  for (int level = 0; level < 100'000; ++level)
    lowest = store.Create(instance, lowest, store.Create(reference))->Target();
  const auto bottom = lowest->GetComponentWeakRef();
  const auto selfHolder = Watched("Welded")->GetComponentWeakRef();
  // The refused deletion is needed for its side effect: the check makes Witness hold its own
  // entity, which creates the cycle to be freed.
  ASSERT_EQ(TryDelete(selfHolder->GetComponent()), E_UNEXPECTED);
  const NUQComponentId id(frame.Get());

  NUQSession::Close();
  // Weak references keep nothing alive, so null means that the entity is freed. The frame is still
  // held by the fixture and therefore only turns null in the sense of IsNull.
  EXPECT_FALSE(bottom->GetComponent());
  EXPECT_FALSE(selfHolder->GetComponent());
  EXPECT_TRUE(frame->IsNull());

  NUQSession::Open();
  Reference("Stranger");
  Object found;
  // An identifier from the closed session must not find anything in the new one, even though that
  // one holds an entity again.
  EXPECT_EQ(id.QueryObjectInSession(CLSID_NUQBaseUnknown, found.Out()), E_FAIL);
}

}  // namespace
