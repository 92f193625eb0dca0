/*
 * Exercises entities held in memory: their attributes, extensions, names, relations and versions.
 * The tests write through an attribute manager or Store, then read back by another way, such as
 * Stored, a query by name or the modified flag, so that a value and what is derived from it are
 * checked together. The instances made with the Instance helper lie below one shared frame, which
 * makes them siblings for the name queries. Tests that look at the modified flag first mark the
 * entity saved, as a new entity could not show which call modified it.
 */
#include <numeric>

#include "AssemblyTest.h"
#include "NUQIPLMClientCoreExtendable.h"
#include "NUQIPLMClientCoreRelation.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQPCCQuery.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMClientCoreEntityRelationsMgr.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLMType.h"

namespace {

using namespace NUQTypeName;

// GoogleTest builds a new fixture for each test, so every test starts with its own frame and bolt,
// and names such as Bolt.1 are free again.
class Entities : public AssemblyTest {
 protected:
  Object Instance(std::string_view name) { return Entity(kInstance, name, frame, bolt); }
  // The nullopt leaves the type of the children open, so a representation instance is found beside
  // the product instances of the same name.
  Objects Named(std::string_view name) {
    const auto found = NUQPCCQueryChildrenByAttributeValue(frame.Get(), std::nullopt, NUQAttr::kExternalId, name);
    return {found.begin(), found.end()};
  }
  // Asks for product instances alone: with Bolt.1 and Bolt.2 below the frame the answer is 3, even
  // while a representation instance is called Bolt.3.
  int FreeNumber() { return NUQPCCLowestFreeNameNumber(frame.Get(), NUQPLMCoreType::Instance, "Bolt"); }

  const Object frame = Reference("Frame");
  const Object bolt = Reference("Bolt");
};

// Reading an unset real succeeds and gives 0, so the result and the value together cannot tell
// unset from a stored 0. Only IsValuated does, with S_FALSE before the write of 0 and S_OK after
// it.
TEST_F(Entities, UnsetDiffersFromZero) {
  NUQPLMClientCoreAttrMgr attributes(Instance("Bolt.1").Get(), uDefaultKey);
  // Starts at 7 so that the 0 below proves that the read wrote to it.
  double value = 7;
  EXPECT_EQ(attributes.GetDouble("V_matrix_2", value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(attributes.IsValuated("V_matrix_2"), S_FALSE);
  EXPECT_EQ(attributes.SetDouble("V_matrix_2", 0), S_OK);
  EXPECT_EQ(attributes.IsValuated("V_matrix_2"), S_OK);

  // Unset and Reset are different operations: after Unset the flag reads false, after Reset it is
  // back at true. Starting from true shows that the first read really writes false.
  bool isControlled = true;
  EXPECT_EQ(attributes.Unset(NUQAttr::kIsJRVLControlled), S_OK);
  EXPECT_EQ(attributes.GetBoolean(NUQAttr::kIsJRVLControlled, isControlled), S_OK);
  EXPECT_FALSE(isControlled);
  EXPECT_EQ(attributes.Reset(NUQAttr::kIsJRVLControlled), S_OK);
  EXPECT_EQ(attributes.GetBoolean(NUQAttr::kIsJRVLControlled, isControlled), S_OK);
  EXPECT_TRUE(isControlled);
}

// The names are written in order up to the first refusal, and what was written before it stays. In
// the third case V_matrix_2 gets 1, V_nothing is refused, and V_matrix_3 never gets its 3.
TEST_F(Entities, RealsWrittenTogetherEndAsTheirOwnWritesWould) {
  struct Case {
    std::vector<std::string_view> names;
    HRESULT result;
    /// The names that hold a value afterwards; the others stay unset.
    std::vector<std::string_view> written;
  };
  const std::vector<std::string_view> position(NUQAttr::kMatrix.begin(), NUQAttr::kMatrix.end());
  const Case cases[] = {
      {position, S_OK, position},
      {{"V_matrix_3", "V_matrix_1"}, S_OK, {"V_matrix_3", "V_matrix_1"}},
      {{"V_matrix_2", "V_nothing", "V_matrix_3"}, E_INVALIDARG, {"V_matrix_2"}},
      {{"V_matrix_1", NUQAttr::kExternalId, "V_matrix_2"}, E_INVALIDARG, {"V_matrix_1"}},
  };
  for (const Case& test : cases) {
    const Object instance = Instance("Bolt.1");
    // Clears the modified flag, so that the check after SetDoubles shows its effect. The flag is
    // expected even in the refused cases, because their first value was stored.
    ASSERT_EQ(NUQPLMLifeCycle::MarkSaved(instance.Get()), S_OK);
    std::vector<double> values(test.names.size());
    // Gives 1, 2, 3 and so on, a different value for each name, so that values landing under the
    // wrong name show.
    std::iota(values.begin(), values.end(), 1.0);
    NUQPLMClientCoreAttrMgr attributes(instance.Get(), uDefaultKey);
    EXPECT_EQ(attributes.SetDoubles(test.names, values), test.result) << test.names.size();
    EXPECT_TRUE(NUQPLMLifeCycle::IsModified(instance.Get()));
    for (std::size_t index = 0; index < test.names.size(); ++index) {
      const std::string_view name = test.names[index];
      // Neither name can hold one of the reals: one is undeclared, the other is the string that
      // carries the instance's name.
      if (name == NUQAttr::kExternalId || name == "V_nothing") continue;
      const bool isWritten = std::find(test.written.begin(), test.written.end(), name) != test.written.end();
      EXPECT_EQ(Stored(instance, name), isWritten ? NUQOmxAny(values[index]) : NUQOmxAny()) << name;
    }
    EXPECT_EQ(TryDelete(instance), S_OK);
  }
}

TEST_F(Entities, FlagsKeepApartFromWhetherTheyAreSetInATypeOfManyAttributes) {
  // Seventy flags: whether each is set, and its value, take three words between them.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (int index = 0; index < 70; ++index) made.push_back("V_switch_" + std::to_string(index));
    return made;
  }();
  std::vector<NUQPLMAttribute> attributes;
  for (const std::string& name : names) attributes.push_back({.name = name, .kind = NUQOmxAny::Kind::Boolean});
  NUQPLMType::Declare({.name = "Switchboard", .attributes = attributes});
  const Object board = Entity("Switchboard", "");

  // Cycles through unset, true and false. Flag 0 is unset in round 0, true in round 1 and false in
  // round 2, while flag 1 is one step ahead. Neighbours therefore differ in every round, and each
  // flag passes through all three states.
  const auto expected = [](std::size_t index, int round) {
    const std::size_t state = (index + round) % 3;
    return state == 0 ? NUQOmxAny() : NUQOmxAny(state == 1);
  };
  for (const int round : {0, 1, 2}) {
    // The whole round is written before anything is read, so a write that disturbs a flag written
    // earlier shows in the second loop.
    for (std::size_t index = 0; index < names.size(); ++index) Store(board, names[index], expected(index, round));
    for (std::size_t index = 0; index < names.size(); ++index) {
      EXPECT_EQ(Stored(board, names[index]), expected(index, round)) << names[index] << " in round " << round;
    }
  }
}

TEST_F(Entities, AStringKeepsItsValueWhateverLengthItHadBefore) {
  const Object instance = Instance("Bolt.1");
  NUQPLMClientCoreAttrMgr attributes(instance.Get(), uDefaultKey);
  // The lengths step up by one, jump to 100, drop to nothing and grow again, so that a value
  // replaces both shorter and longer ones in the same instance.
  for (const std::size_t length : {15, 16, 100, 0, 14, 15, 16, 1}) {
    // Successive names use different letters, for example p for 15, q for 16 and w for 100, so
    // characters left over from the previous name would show.
    const std::string name(length, static_cast<char>('a' + length % 26));
    ASSERT_EQ(attributes.SetString(NUQAttr::kExternalId, name), S_OK) << length;
    NUQUnicodeString stored;
    EXPECT_EQ(attributes.GetString(NUQAttr::kExternalId, stored), S_OK);
    EXPECT_EQ(std::string_view(stored), name);
    // The query by name has to follow each write as well, not just the stored string.
    EXPECT_THAT(Named(name), ElementsAre(instance)) << length;
  }
}

// The sanitizer build reports any value left on the heap once its entity has gone.
TEST_F(Entities, AnEntityFreesTheLongValuesThatItHoldsWhenItGoes) {
  const std::string longName(40, 'n');
  const std::string longDiscipline(20, 'd');
  // Two ways for a long value to go: this instance still holds its long name and discipline when
  // it is deleted, whereas the other one has its long name replaced by a short one first.
  Object deleted = Instance(longName);
  Store(deleted, NUQAttr::kDiscipline, std::string_view(longDiscipline));
  Object namedShortAgain = Instance("Bolt.2");
  Store(namedShortAgain, NUQAttr::kExternalId, std::string_view(longName));
  Store(namedShortAgain, NUQAttr::kExternalId, "Bolt.2");

  ASSERT_EQ(TryDelete(deleted), S_OK);
  EXPECT_THAT(Named(longName), IsEmpty());
  EXPECT_THAT(Named("Bolt.2"), ElementsAre(namedShortAgain));
  // The handle still refers to the entity after the deletion, so it is cleared to give up that
  // reference too.
  deleted = nullptr;
  namedShortAgain = nullptr;
}

TEST_F(Entities, AttributesRefuseWhatTheirTypeDoesNotDeclare) {
  NUQPLMClientCoreAttrMgr attributes(frame.Get(), uDefaultKey);
  int number = 0;
  EXPECT_EQ(attributes.SetInteger("V_nothing", 1), E_INVALIDARG);
  // Usage is declared, but as text: a known name with the wrong kind is refused just like an
  // unknown name, for writing and for reading.
  EXPECT_EQ(attributes.SetInteger(NUQAttr::kUsage, 1), E_INVALIDARG);
  EXPECT_EQ(attributes.GetInteger(NUQAttr::kUsage, number), E_INVALIDARG);
  // One character more than the 100 that the name may have. The refusal leaves the old name in
  // place, as the next check shows.
  EXPECT_EQ(attributes.SetString(NUQAttr::kExternalId, std::string(101, 'x')), E_INVALIDARG);
  EXPECT_EQ(NameOf(frame), "Frame");
}

TEST_F(Entities, AnExtensionHoldsACollectionAndModifiesItsEntity) {
  Object colour;
  Object again;
  // An instance type is no extension, so nothing can be created from it.
  EXPECT_EQ(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(frame.Get(), kInstance, colour), E_FAIL);
  ASSERT_EQ(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(frame.Get(), kPGPColorExtension, colour), S_OK);
  EXPECT_EQ(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(frame.Get(), kPGPColorExtension, again), S_OK);
  EXPECT_EQ(again, colour);
  EXPECT_STREQ(colour->IsA(), "PCCMemPGPColorExtension");

  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(frame.Get()), S_OK);
  // Positions count from 1. Append gives 3, and the insertion in front gives 1, 3. The three calls
  // after that, a position past the end, a text among integers and the removal of a third item out
  // of two, are refused and leave the list as it was.
  NUQPLMClientCoreAttrCollection channels({colour.Get(), uDefaultKey}, NUQAttr::kPGPColor);
  EXPECT_EQ(channels.Append(3), S_OK);
  EXPECT_EQ(channels.Insert(1, 1), S_OK);
  EXPECT_EQ(channels.Insert(4, 9), E_INVALIDARG);
  EXPECT_EQ(channels.Append("red"), E_INVALIDARG);
  EXPECT_EQ(channels.Remove(3), E_INVALIDARG);
  EXPECT_EQ(Stored(colour, NUQAttr::kPGPColor), NUQOmxAny::CreateList({1, 3}));
  // The writes went to the extension, yet it is the extended entity that counts as modified.
  EXPECT_TRUE(NUQPLMLifeCycle::IsModified(frame.Get()));

  const auto extension = As<NUQIPLMClientCoreExtension>(colour);
  // The extension belongs to the frame, so the bolt must refuse to remove it.
  EXPECT_EQ(As<NUQIPLMClientCoreExtendable>(bolt)->RemoveExtension(extension.Get()), E_INVALIDARG);
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(frame.Get()), S_OK);
  EXPECT_EQ(As<NUQIPLMClientCoreExtendable>(frame)->RemoveExtension(extension.Get()), S_OK);
  EXPECT_TRUE(NUQPLMLifeCycle::IsModified(frame.Get()));
  EXPECT_EQ(NUQPLMBaseExtensionsServices::GetExtensionByName(frame.Get(), kPGPColorExtension, again), E_FAIL);
  // The collection still designates the removed extension, so it has to fail rather than write.
  EXPECT_EQ(channels.Append(4), E_FAIL);
}

TEST_F(Entities, TheNameIndexFollowsWritesAndDeletions) {
  const Object first = Instance("Bolt.1");
  const Object second = Instance("Bolt.2");
  const Object shape = Entity(kRepInstance, "Bolt.3", frame, Reference("Shape", k3DShape));
  // Bolt.3 is taken by a representation instance, which does not use up a number for product
  // instances.
  EXPECT_EQ(FreeNumber(), 3);

  Store(second, NUQAttr::kExternalId, "Bolt.3");
  Store(first, NUQAttr::kExternalId, "Bolt.3");
  // The second instance was renamed before the first, but the result keeps the order of creation.
  EXPECT_THAT(Named("Bolt.3"), ElementsAre(first, second, shape));
  EXPECT_THAT(Named("Bolt.1"), IsEmpty());
  EXPECT_EQ(FreeNumber(), 1);

  Instance("Bolt.1");
  Instance("Bolt.2");
  ASSERT_EQ(TryDelete(first), S_OK);
  // The names Bolt.1 and Bolt.2 have just been taken again and the second instance is still called
  // Bolt.3, so 4 is next. Once that instance goes too, 3 is free, as the shape's name does not
  // count.
  EXPECT_EQ(FreeNumber(), 4);
  ASSERT_EQ(TryDelete(second), S_OK);
  EXPECT_EQ(FreeNumber(), 3);
  const Object unnamed = Instance("");
  EXPECT_THAT(Named(""), ElementsAre(unnamed));
}

TEST_F(Entities, ANumberFreedByADeletionIsFoundWhateverItsDigits) {
  std::vector<Object> bolts;
  for (int number = 1; number <= 120; ++number) bolts.push_back(Instance("Bolt." + std::to_string(number)));
  // Namesakes but for a number that is not plain leave nothing free in the base "Bolt".
  const Object padded = Instance("Bolt.0121");
  // Neither 0121 nor 121.1 is the plain number 121, so 121 remains free while both exist.
  const Object dotted = Instance("Bolt.121.1");
  ASSERT_EQ(FreeNumber(), 121);
  // The vector starts at Bolt.1, so index 6 is Bolt.7, the lowest gap after the three deletions.
  ASSERT_EQ(TryDelete(bolts[6]), S_OK);
  ASSERT_EQ(TryDelete(padded), S_OK);
  ASSERT_EQ(TryDelete(dotted), S_OK);
  EXPECT_EQ(FreeNumber(), 7);
  Instance("Bolt.7");

  // Each leaves right after a namesake of its base.
  for (const int number : {110, 9, 100, 19, 120}) {
    ASSERT_EQ(TryDelete(bolts[number - 1]), S_OK);
    EXPECT_EQ(FreeNumber(), number);
    // Closes the gap again, so that every step starts from an unbroken run of 1 to 120 and expects
    // 121 next.
    bolts[number - 1] = Instance("Bolt." + std::to_string(number));
    EXPECT_EQ(FreeNumber(), 121) << number;
  }
}

TEST_F(Entities, ANameFoundFreeIsIndexedWhereverTheNamesWrittenSinceWent) {
  for (int round = 1; round <= 40; ++round) {
    const int number = FreeNumber();
    // Writes other names between finding the free number and using it, one more in each round. At
    // most 40 are written in a round, fewer than the step of 100, so no name repeats: round 2
    // makes Nut.200 and Nut.201.
    for (int other = 0; other < round; ++other) Instance("Nut." + std::to_string(100 * round + other));
    const NUQUnicodeString name("Bolt." + std::to_string(number));
    const Object bolt = Instance(name);
    ASSERT_THAT(Named(name), ElementsAre(bolt)) << name;
    ASSERT_EQ(FreeNumber(), number + 1) << name;
  }
}

TEST_F(Entities, RelationsAreListedBothWaysAndOutliveAnUnloadedEnd) {
  const Object door = Reference("Door");
  const Object toBolt = Entity(kPositioningArch, "", frame, bolt);
  const Object toDoor = Entity(kPositioningArch, "", frame, door);
  // A relation from the frame to itself, of another type. It must stay out of the positioning
  // list, and it is found below by asking for kQualificationRelation, although it was created as
  // kQualificationAllRep.
  Entity(kQualificationAllRep, "", frame, frame);
  const auto leaving = [&](std::string_view type) {
    NUQListPtrNUQIPLMClientCoreSpecializedEntity relations;
    EXPECT_EQ(
        NUQPLMClientCoreEntityRelationsMgr(frame.Get(), {}).ListRelationsFromEntity(*NUQPLMType::Find(type), relations),
        S_OK);
    return relations;
  };
  EXPECT_THAT(leaving(kPositioningArch), ElementsAre(toBolt, toDoor));
  EXPECT_EQ(leaving(kQualificationRelation).Size(), 1);

  NUQListPtrNUQIPLMClientCoreSpecializedEntity arriving;
  EXPECT_EQ(NUQPLMClientCoreEntityRelationsMgr(door.Get(), {})
                .ListRelationsToEntity(*NUQPLMType::Find(kPositioningArch), arriving),
            S_OK);
  EXPECT_THAT(arriving, ElementsAre(toDoor));

  // Deletion and unloading differ: the relation to the deleted bolt disappears from the list,
  // while the one to the unloaded door stays but has no target to give. Likewise the door keeps
  // its identifier and the bolt loses it.
  ASSERT_EQ(TryDelete(bolt), S_OK);
  ASSERT_EQ(NUQPLMLifeCycle::Unload(door.Get()), S_OK);
  EXPECT_THAT(leaving(kPositioningArch), ElementsAre(toDoor));
  EXPECT_FALSE(As<NUQIPLMClientCoreRelation>(toDoor)->GetTarget());
  EXPECT_FALSE(NUQComponentId(door.Get()).IsNull());
  EXPECT_TRUE(NUQComponentId(bolt.Get()).IsNull());
}

TEST_F(Entities, AOnceInstantiableRepresentationHasOneInstance) {
  const Object shape = Reference("Shape", k3DShape);
  const auto core = As<NUQIPLMClientCoreRepReference>(shape);
  ASSERT_EQ(core->SetOnceInstantiable(), S_OK);
  Entity(kRepInstance, "", frame, shape);
  // The limit holds for the representation as a whole: a second instance is refused even below
  // another parent.
  EXPECT_ANY_THROW(Entity(kRepInstance, "", bolt, shape));

  ASSERT_EQ(core->ClearOnceInstantiable(), S_OK);
  Entity(kRepInstance, "", bolt, shape);
  // Two instances exist by now, so the limit can no longer be set.
  EXPECT_EQ(core->SetOnceInstantiable(), E_FAIL);
}

TEST_F(Entities, ANewVersionSharesItsLogicalIdentifiers) {
  const auto idOf = [](const Object& object) {
    return NUQPLMID::GetPLMIDFromAdpIdentificator(NUQComponentId(object.Get())).AsSimple();
  };
  const Object instance = Instance("Bolt.1");
  NUQEntitySR version;
  ASSERT_EQ(NUQPLMLifeCycle::CreateVersion(frame.Get(), version), S_OK);

  // The full identifiers differ although the logical parts are equal, so code that looks for the
  // same object across versions must compare the logical part.
  EXPECT_NE(idOf(version), idOf(frame));
  EXPECT_EQ(idOf(version).GetLogicalIdAsString(), idOf(frame).GetLogicalIdAsString());
  EXPECT_NE(idOf(bolt).GetLogicalIdAsString(), idOf(frame).GetLogicalIdAsString());
  EXPECT_THAT(ChildNames(version), ElementsAre("Bolt.1"));
  // Children counts from 1. The instance below the new version is a copy that shares its logical
  // identifier with the original Bolt.1.
  EXPECT_EQ(idOf(Children(version)[1]).GetLogicalIdAsString(), idOf(instance).GetLogicalIdAsString());
}

}  // namespace
