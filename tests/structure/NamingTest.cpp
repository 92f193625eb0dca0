/*
 * Checks the names that new instances get: the name of their reference, a dot and a number that is
 * free among the children of one father. Many tests only add, remove and rename children and read
 * the names that result; others call the name server or the name manager directly, and two run
 * under an environment setting in a process of their own. Lists of objects count from 1, so
 * bolts[2] is the second bolt, whereas ChildNames gives a vector that counts from 0.
 */
#include <random>
#include <set>

#include "AssemblyTest.h"
#include "NUQBasicNameServer.h"
#include "NUQICollectionAlias.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQPLMBasicStructureServices.h"
#include "OwnProcess.h"

namespace {

class Naming : public AssemblyTest {
 protected:
  /// An instance that no name server has been told of.
  NUQIPLMIdentifierSet_var Child(std::string_view name) const {
    return Entity(NUQTypeName::kInstance, name, frame, bolt);
  }

  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
};

TEST_F(Naming, GivesTheSmallestNumberThatNoLiveChildBears) {
  const Objects bolts{Add(frame, bolt), Add(frame, bolt), Add(frame, bolt), Add(frame, bolt)};
  // Bolt.2 goes and Bolt.1 becomes Bolt.5, so 3, 4 and 5 are taken and the next numbers are 1, 2
  // and 6.
  ASSERT_EQ(TryRemove(frame, bolts[2]), S_OK);
  Store(bolts[1], NUQAttr::kExternalId, "Bolt.5");

  for (const char* expected : {"Bolt.1", "Bolt.2", "Bolt.6"}) EXPECT_EQ(NameOf(Add(frame, bolt)), expected);
  // The number follows the text of the name, not the reference: another reference called Bolt goes
  // on with 7, while another father starts at 1.
  EXPECT_EQ(NameOf(Add(frame, Reference("Bolt"))), "Bolt.7");
  EXPECT_EQ(NameOf(Add(Reference("Door"), bolt)), "Bolt.1");
}

TEST_F(Naming, GivesTheSmallestFreeNumberAfterAnySeriesOfRemovalsAndRenames) {
  // The fixed seed makes every run take the same steps, so a failure at a given step can be
  // repeated.
  std::mt19937 random(7);
  Objects bolts;
  // A plain model of the rule: collect the names, then count up from 1. A renaming can give two
  // children one name, and its number is free only when both have given it up.
  const auto smallestFree = [&] {
    std::set<std::string> names;
    for (const Object& child : bolts) names.insert(NameOf(child));
    int number = 1;
    while (names.contains("Bolt." + std::to_string(number))) ++number;
    return "Bolt." + std::to_string(number);
  };
  const auto anyBolt = [&] { return 1 + static_cast<int>(random() % bolts.Size()); };
  for (int step = 0; step < 800; ++step) {
    // The first 130 steps only add. Later about half add, a third remove and a sixth rename; an
    // empty list adds whatever the choice, since anyBolt would divide by zero.
    const auto choice = step < 130 ? 0 : random() % 6;
    if (choice < 3 || bolts.IsEmpty()) {
      const std::string expected = smallestFree();
      bolts.Append(Add(frame, bolt));
      ASSERT_EQ(NameOf(bolts.Last()), expected) << "at step " << step;
    } else if (choice < 5) {
      const int position = anyBolt();
      ASSERT_EQ(TryRemove(frame, bolts[position]), S_OK);
      bolts.RemovePosition(position);
    } else {
      Store(bolts[anyBolt()], NUQAttr::kExternalId, NUQUnicodeString("Bolt." + std::to_string(random() % 200)));
    }
  }
  while (!bolts.IsEmpty()) {
    ASSERT_EQ(TryRemove(frame, bolts.Last()), S_OK);
    bolts.RemovePosition(bolts.Size());
  }
  EXPECT_EQ(NameOf(Add(frame, bolt)), "Bolt.1");
}

TEST_F(Naming, ANumberWrittenOtherwiseThanTheNamesThatItGivesStaysFree) {
  const Objects bolts{Add(frame, bolt), Add(frame, bolt), Add(frame, bolt)};
  // Only the exact spelling counts: Bolt.04 does not take 4, Bolt.5x does not take 5, and the
  // renaming frees 3.
  Store(bolts[3], NUQAttr::kExternalId, "Bolt.04");
  Store(Add(frame, Reference("Nut")), NUQAttr::kExternalId, "Bolt.5x");
  for (const char* expected : {"Bolt.3", "Bolt.4", "Bolt.5"}) EXPECT_EQ(NameOf(Add(frame, bolt)), expected);
}

TEST_F(Naming, KeepsTheFreedNumbersOfEachBaseApartWhenRemovalsAlternate) {
  const Object nut = Reference("Nut");
  const Objects bolts{Add(frame, bolt), Add(frame, bolt), Add(frame, bolt), Add(frame, bolt)};
  const Objects nuts{Add(frame, nut), Add(frame, nut), Add(frame, nut)};
  // Bolt.3 is freed before Bolt.2, yet 2 is given out first: the order of the removals has no
  // influence.
  for (const Object& child : {bolts[3], nuts[1], bolts[2]}) ASSERT_EQ(TryRemove(frame, child), S_OK);
  const Object firstNut = Add(frame, nut);
  EXPECT_EQ(NameOf(firstNut), "Nut.1");
  for (const char* expected : {"Bolt.2", "Bolt.3"}) EXPECT_EQ(NameOf(Add(frame, bolt)), expected);

  // Once every number of a base is free again, the base keeps nothing, and the next removal is of the other base.
  for (const Object& child : {firstNut, nuts[2], nuts[3], bolts[4]}) ASSERT_EQ(TryRemove(frame, child), S_OK);
  EXPECT_EQ(NameOf(Add(frame, nut)), "Nut.1");
  EXPECT_EQ(NameOf(Add(frame, bolt)), "Bolt.4");
}

TEST_F(Naming, ANameFoundFreeIsTakenLikeAnyOtherOnceEveryNumberOfItsBaseIsFree) {
  const Object nut = Reference("Nut");
  const Objects nuts{Add(frame, nut), Add(frame, nut)};
  const Objects bolts{Add(frame, bolt), Add(frame, bolt)};
  NUQUnicodeString found;
  // This only asks for a name. Nut.2 takes it below, after which the bolts skip from 2 to 4 and
  // the nuts have 2 free again.
  ASSERT_EQ(As<NUQIPLMInstanceNameManager>(frame)->ComputeUniqueName(bolt.Get(), found), S_OK);
  EXPECT_EQ(found, "Bolt.3");

  for (const Object& child : bolts) ASSERT_EQ(TryRemove(frame, child), S_OK);
  Store(nuts[2], NUQAttr::kExternalId, found);
  for (const char* expected : {"Bolt.1", "Bolt.2", "Bolt.4"}) EXPECT_EQ(NameOf(Add(frame, bolt)), expected);
  EXPECT_EQ(NameOf(Add(frame, nut)), "Nut.2");
}

TEST_F(Naming, ShortensALongNameByCharactersAndKeepsItUnique) {
  NUQUnicodeString text;
  while (text.GetLengthInChar() < 100) text += "é";
  const Object part = Reference(text);
  for (int count = 0; count < 11; ++count) Add(frame, part);

  const std::vector<std::string> names = ChildNames(frame);
  // A name has room for 100 characters, here 98 and ".9". Number 10 leaves room for only 97, and
  // that shorter base has a series of its own, which starts at 1.
  EXPECT_EQ(text.Left(98) + ".9", names[8]);
  EXPECT_EQ(text.Left(97) + ".1", names[9]);
  EXPECT_EQ(text.Left(97) + ".2", names[10]);
}

TEST_F(Naming, TheManagerRenamesOnlyToAFreeNameAndEndsWithItsReference) {
  const auto manager = As<NUQIPLMInstanceNameManager>(frame);
  const Object first = Add(frame, bolt);
  Add(frame, bolt);
  // A port with this name does not stand in the way below; the name has to be free among the
  // instances only.
  Entity(NUQTypeName::kPort, "Axis", frame);

  EXPECT_EQ(manager->UpdatePLMInstanceName(first.Get(), "Bolt.2"), E_FAIL);
  EXPECT_EQ(manager->UpdatePLMInstanceName(first.Get(), "Bolt.1"), S_OK);
  recorder.Clear();
  EXPECT_EQ(manager->UpdatePLMInstanceName(first.Get(), "Axis"), S_OK);
  EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyAttributes));
  EXPECT_EQ(manager->UpdatePLMInstanceName(Add(Reference("Door"), bolt).Get(), "Other"), E_INVALIDARG);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Axis", "Bolt.2"));

  ASSERT_EQ(TryDelete(frame), S_OK);
  NUQUnicodeString name;
  EXPECT_EQ(manager->ComputeUniqueName(bolt.Get(), name), E_FAIL);
  EXPECT_EQ(manager->ComputeUniqueName(nullptr, name), E_INVALIDARG);
}

TEST_F(Naming, NeedsTwoReferencesAndAnInstance) {
  const Object instance = Child("");
  EXPECT_EQ(NUQPLMBasicStructureServices::SetInstanceNameFromNameServer(frame, instance, instance), E_INVALIDARG);
  EXPECT_EQ(NUQPLMBasicStructureServices::SetInstanceNameFromNameServer(frame, bolt, nullptr), E_INVALIDARG);
  EXPECT_EQ(NUQPLMBasicStructureServices::CreateNameServer(instance), E_FAIL);
}

TEST_F(Naming, InTheTestEnvironmentTheServerNamesWithoutRevisionsAndMissesRenames) {
  IN_OWN_PROCESS("RUV_TKX_IN=1");
  Store(bolt, NUQAttr::kMajorRevision, "A");
  Child("Bolt.1");
  for (int count = 0; count < 4; ++count) Add(frame, bolt);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Bolt.1", "Bolt.2", "Bolt.3", "Bolt.4", "Bolt.5"));

  // The server does not hear of the renaming, so 2 stays taken for it. It does notice the removal
  // of Bolt.3, and gives 3 out again.
  Store(Children(frame)[2], NUQAttr::kExternalId, "Renamed");
  ASSERT_EQ(TryRemove(frame, Children(frame)[3]), S_OK);
  EXPECT_EQ(NameOf(Add(frame, bolt)), "Bolt.3");
  EXPECT_EQ(NameOf(Add(frame, Reference(std::string(97, 'x')))), std::string(95, 'x') + ".1");
}

TEST_F(Naming, InTheTestEnvironmentACutNameMustBeFree) {
  IN_OWN_PROCESS("RUV_TKX_IN=1");
  const std::string prefix(96, 'x');
  // After 96 characters, ".999" fills the 100 exactly and ".1000" would make 101. The adding then
  // fails, but its instance stays in the frame without a name.
  for (int number = 1; number < 1000; ++number) Child(prefix + '.' + std::to_string(number));

  EXPECT_EQ(TryAdd(frame, Reference(prefix)), E_FAIL);
  EXPECT_EQ(ChildNames(frame).back(), "");
}

TEST_F(Naming, TheServerGallopsAndThenBisects) {
  const auto upTo = [](int last) {
    std::vector<int> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(number);
    return numbers;
  };
  // The server settles on a free number just after a taken one, which need not be the smallest:
  // with 1 and 3 taken it gives 4, and with 11 alone it gives 12.
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{}, "P.1"},        {upTo(5), "P.6"}, {upTo(11), "P.12"}, {upTo(100), "P.101"},
      {{1, 2, 4}, "P.3"}, {{5}, "P.1"},     {{1, 3}, "P.4"},    {{11}, "P.12"}};

  const auto server = NUQMake<NUQBasicNameServer>();
  for (const auto& [taken, expected] : cases) {
    NUQListPtrNUQIPLMIdentifierSet children;
    for (const int number : taken) children.Append(Child("P." + std::to_string(number)));
    NUQUnicodeString name;
    // One server runs through all the cases, so Initialize has to drop the previous list.
    ASSERT_EQ(server->Initialize(children), S_OK);
    ASSERT_EQ(server->ComputeUniqueName("P.", name), S_OK);
    EXPECT_EQ(name, expected);
  }
}

TEST_F(Naming, AClashWaitsForTheNameUntilItsHolderGoes) {
  const auto first = Child("P");
  const auto second = Child("P");
  const auto third = Child("P");
  NUQIPrdNameServer_var server;
  ASSERT_EQ(As<NUQICollectionAlias>(frame)->GetNameServer(server.Out()), S_OK);

  // The first holds the name already, so inserting it again succeeds, while the other two wait.
  EXPECT_EQ(server->Insert("P", first.Get()), S_OK);
  EXPECT_EQ(server->RemoveObject(first.Get()), S_OK);
  EXPECT_EQ(server->RemoveObject(first.Get()), E_FAIL);
  EXPECT_EQ(server->Insert("P", third.Get()), S_OK) << "the last that waited has taken the name over";

  ASSERT_EQ(TryDelete(third), S_OK);
  EXPECT_EQ(server->IsNameFree("P"), E_FAIL);
  // The second holds the name by now. The first is refused but joins the queue, and unless removed
  // it would take the name when the second goes.
  EXPECT_EQ(server->Insert("P", first.Get()), E_FAIL);
  EXPECT_EQ(server->RemoveObject(first.Get()), S_OK) << "it was kept waiting";
  ASSERT_EQ(TryDelete(second), S_OK);
  EXPECT_EQ(server->IsNameFree("P"), S_OK);
}

}  // namespace
