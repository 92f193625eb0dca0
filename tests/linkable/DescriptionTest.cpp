/*
 * Checks the editable description of a place in a product structure: a path of instances, a
 * representation instance and a target, with an update contract and a depth beside them. Tests
 * fill one with Describe, freeze the same parts into a snapshot with Plo or flatten them into a
 * NUQOmbVOInfo, and read the result back into a description that held something else. The paths
 * used run from car through door1 to door, through handle1 to handle, and through shape1 to shape,
 * which holds face; seat1 is a second branch of car. Many outputs are preset to a wrong value, so
 * that a call that forgets to write them is noticed.
 */
#include "LinkableTest.h"
#include "NUQIPrivatePLOInfo.h"
#include "NUQPrdPLOPrivateServices.h"
#include "PLMI3DPositionServices.h"
#include "ScopedComponent.h"

using Description = LinkableTest;
using Services = NUQPrdPLOPrivateServices;
using Flavour = NUQOmbVOUpdateFlavour::UpdateFlavour;

namespace {

// A failing getter is recorded as a test failure, but the caller still gets a value-initialised
// contract and goes on.
Contract ContractOf(const NUQIPLOInfo_var& description) {
  Contract contract{};
  EXPECT_EQ(description->GetUpdateContract(contract), S_OK);
  return contract;
}

// Depth is on the private interface, so a NUQIPLOInfo_var passed here is converted on the way in.
std::uint16_t DepthOf(const NUQIPrivatePLOInfo_var& description) {
  std::uint16_t depth = 0;
  EXPECT_EQ(description->GetDepth(depth), S_OK);
  return depth;
}

// Builds the flat form by hand, so that a test can try lists in an order or mixture that it could
// not get from a description.
NUQOmbVOInfo Flat(const Objects& objects, NUQOmbVOUpdateFlavour flavour = {.flavour = Flavour::TargetInContext}) {
  NUQOmbVOInfo info;
  info.SetListOfPO({objects.begin(), objects.end()});
  info.SetUpdateFlavour(flavour);
  return info;
}

}  // namespace

TEST_F(Description, DerivesTypeAndRootFromItsPartsAndSurvivesASnapshot) {
  // The type follows from which parts are set: a target with a representation instance gives
  // TargetInRepresentation, and either one alone gives its own type. The root is what holds the
  // first part. With {door1, handle1} it is car, with shape1 and no path it is handle, and for a
  // lone face it is shape, while a lone shape or door is its own root.
  const struct {
    Path path;
    Object repInstance, target;
    NUQPLOType type;
    Object root;
  } cases[] = {{{door1, handle1}, {}, {}, NUQPLOType::Instance, car},
               {{}, shape1, {}, NUQPLOType::RepInstance, handle},
               {{door1, handle1}, shape1, face, NUQPLOType::TargetInRepresentation, car},
               {{handle1}, shape1, shape, NUQPLOType::TargetInRepresentation, door},
               {{}, {}, face, NUQPLOType::Target, shape},
               {{}, {}, shape, NUQPLOType::Target, shape},
               {{}, {}, door, NUQPLOType::Target, door}};
  for (const auto& [path, repInstance, target, expectedType, expectedRoot] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::tie(path, repInstance, target)));
    const NUQIPLOInfo_var description = Describe(path, repInstance, target);
    EXPECT_EQ(description->CheckPLOInfo(), S_OK);
    const Object plo = Plo(path, repInstance, target);
    EXPECT_STREQ(plo.GetImpl()->IsA(), "NUQPLOSnapshot");

    // The description and its snapshot must give the same answers through the mediator interface.
    for (const Mediator& mediator : {Mediator(description), Mediator(plo)}) {
      NUQPLOType type{};
      NUQIPrdObject_var root;
      EXPECT_EQ(mediator->GetType(type), S_OK);
      EXPECT_EQ(type, expectedType);
      EXPECT_EQ(mediator->GetRoot(root), S_OK);
      EXPECT_EQ(root, expectedRoot);
    }

    // Starts with a path, a representation instance and a target of its own. For the case with
    // face alone, a seat1 or shape1 left behind by SetFromPLO would fail the match.
    NUQIPLOInfo_var readBack = Describe({seat1}, shape1, seat);
    EXPECT_EQ(readBack->SetFromPLO(plo), S_OK);
    EXPECT_THAT(readBack, Describes(path, repInstance, target));
    EXPECT_EQ(factory->CreatePLOInfoFromSnapshot(As<NUQIOmbVirtualObject>(plo).Get(), readBack), S_OK);
    EXPECT_THAT(readBack, Describes(path, repInstance, target));
  }
}

TEST_F(Description, ThatIsEmptyHasNoTypeNoRootAndNoSnapshot) {
  const NUQIPLOInfo_var description = Describe({door1, handle1}, shape1, face);
  // A contract and a depth are set first to tell what Reset clears: the depth goes back to 0 with
  // the three parts, but the contract stays NO.
  EXPECT_EQ(description->SetUpdateContract(Contract::NO), S_OK);
  EXPECT_EQ(As<NUQIPrivatePLOInfo>(description)->SetDepth(4), S_OK);
  EXPECT_EQ(description->Reset(), S_OK);
  EXPECT_THAT(description, Describes({}));
  EXPECT_EQ(DepthOf(description), 0);
  EXPECT_EQ(ContractOf(description), Contract::NO);

  // Preset to a real type, because the failing getter must still overwrite it with None.
  NUQPLOType type = NUQPLOType::Target;
  EXPECT_EQ(description->GetType(type), E_FAIL);
  EXPECT_EQ(type, NUQPLOType::None);
  EXPECT_THAT(description->CheckPLOInfo(), IsRefusedWith("ProductERR_1206"));

  NUQILinkableObject_var plo = face;
  EXPECT_EQ(description->GetPLO(plo), E_FAIL);
  EXPECT_EQ(plo, nullptr);
  // GetPLO reports its failure as a diagnostic that counts the parts present, and leaves no last
  // error behind, unlike CheckPLOInfo, which is refused with an error.
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
  ASSERT_THAT(recorder.Reports(), ElementsAre("PRD_PLOInfo_BadPLO1"));
  EXPECT_EQ(recorder.diagnostics[0].text, "POFI.Size()=0;RepInst=0;Target=0");
}

TEST_F(Description, IsFilledOnlyFromASnapshot) {
  const NUQIPLOInfo_var description = Describe({seat1});
  // Null is a bad argument, while an instance is an object but no snapshot, hence the two codes.
  // Neither call may touch the path that is already there.
  EXPECT_EQ(description->SetFromPLO(nullptr), E_INVALIDARG);
  EXPECT_EQ(description->SetFromPLO(door1), E_FAIL);
  EXPECT_THAT(description, Describes({seat1}));
}

TEST_F(Description, GoesToItsFlatFormAndBack) {
  // Pairs each contract with the number of its flavour. The comparison below is made on the
  // number, so renumbering the enumerators fails the test even if the round trip still works.
  const std::pair<Contract, int> flavours[] = {
      {Contract::TIC, 2}, {Contract::TOC, 1}, {Contract::CO, 0}, {Contract::NO, 4}};
  const NUQIPrivatePLOInfo_var original = Describe({door1, handle1}, shape1, face);
  const NUQIPrivatePLOInfo_var copy = Describe({});
  EXPECT_EQ(original->SetDepth(3), S_OK);
  // Shared by the turns of the loop, as is the copy: the list must be replaced, not appended to,
  // or the second turn would find eight objects instead of four.
  NUQOmbVOInfo info;
  for (const auto& [contract, flavour] : flavours) {
    EXPECT_EQ(As<NUQIPLOInfo>(original)->SetUpdateContract(contract), S_OK);
    EXPECT_EQ(original->GetOmbVOInfo(info), S_OK);
    // The order is part of the format: path first, then the representation instance, then the
    // target. Reading back relies on it to split the list again.
    EXPECT_THAT(info.GetListOfPO(), ElementsAre(door1, handle1, shape1, face));
    EXPECT_EQ(static_cast<int>(info.GetUpdateFlavour().flavour), flavour);
    EXPECT_EQ(copy->SetFromOmbVOInfo(info), S_OK);
    EXPECT_THAT(copy, Describes({door1, handle1}, shape1, face));
    EXPECT_EQ(ContractOf(copy), contract);
    EXPECT_EQ(DepthOf(copy), 3);
  }

  // Whatever the contract answers, the flat form must not be read back.
  std::ignore = As<NUQIPLOInfo>(original)->SetUpdateContract(static_cast<Contract>(7));
  std::ignore = original->GetOmbVOInfo(info);
  EXPECT_EQ(copy->SetFromOmbVOInfo(info), E_FAIL);
  EXPECT_EQ(ContractOf(copy), Contract::NO);
  // An empty description has no flat form; the call fails and the list comes out empty.
  EXPECT_EQ(As<NUQIPrivatePLOInfo>(Describe({}))->GetOmbVOInfo(info), E_FAIL);
  EXPECT_THAT(info.GetListOfPO(), IsEmpty());
}

TEST_F(Description, TakesATargetFromAFlatFormOnlyWhenOneObjectIsLeft) {
  const NUQIPrivatePLOInfo_var description = Describe({}, shape1, face);
  // The path is replaced before the rest of the list is judged, so the failure leaves {seat1}
  // beside the old shape1 and face.
  EXPECT_EQ(description->SetFromOmbVOInfo(Flat({seat1, factory})), E_FAIL);
  EXPECT_THAT(description, Describes({seat1}, shape1, face));
  // After door1 and handle1 two objects are left, handle and face, so neither becomes the target.
  // The call still succeeds, and it drops the shape1 and face held before.
  EXPECT_EQ(description->SetFromOmbVOInfo(Flat({door1, handle1, handle, face})), S_OK);
  EXPECT_THAT(description, Describes({door1, handle1}));
}

TEST_F(Description, BecomesAnObjectInContextWithoutItsHoles) {
  NUQOmxSR<NUQOmbObjectInContext> object;
  // The null between door1 and handle1 is skipped, so three entries become two components.
  EXPECT_EQ(Describe({door1, nullptr, handle1}, shape1, face)->GetOmbObjectInContext(object.Out()), S_OK);
  EXPECT_THAT(object->GetDesignation().components, ElementsAre(door1, handle1));
  EXPECT_EQ(object->GetDesignation().repInstance, shape1);
  EXPECT_EQ(object->GetDesignation().target, face);
}

TEST_F(Description, AndItsSnapshotDifferOnlyWithoutPositionServices) {
  const Mediator description = Describe({door1, handle1});
  const Mediator plo = Plo({door1, handle1});
  NUQMathTransformation position;
  for (const Mediator& mediator : {description, plo}) {
    // Cleared on each turn, so that the second mediator cannot pass on what the first one wrote.
    position = {};
    EXPECT_EQ(mediator->GetTransformation(position), S_OK);
    EXPECT_EQ(position.GetVector(), (NUQMathVector{5, 0, 0}));
  }

  // Replaces the position services by nothing until the end of the test. The description then
  // fails and the snapshot succeeds, but both write a zero position over the old one.
  const auto withoutServices = ScopedComponent(NUQString(k3DPositionServicesName), nullptr);
  EXPECT_EQ(description->GetTransformation(position), E_FAIL);
  EXPECT_THAT(position, IsAt({}));
  position = Translation(1, 1, 1);
  EXPECT_EQ(plo->GetTransformation(position), S_OK);
  EXPECT_THAT(position, IsAt({}));
}

TEST_F(Description, IsDuplicatedWithoutItsDepthEvenOntoItself) {
  const NUQIPLOInfo_var source = Describe({door1, handle1}, shape1, face);
  EXPECT_EQ(source->SetUpdateContract(Contract::CO), S_OK);
  EXPECT_EQ(As<NUQIPrivatePLOInfo>(source)->SetDepth(5), S_OK);
  const NUQIPLOInfo_var other = Describe({seat1});

  // Tries an output that is null, one that holds another description, and one that is the source
  // itself. The loop variable is a copy of the handle, so source and other keep pointing at their
  // own objects when the call replaces it.
  for (NUQIPLOInfo_var copy : {NUQIPLOInfo_var(), other, source}) {
    // In the last turn the same variable is passed as input and as output, so the input must be
    // read before the output is replaced.
    EXPECT_EQ(Services::DuplicatePLOInfo(copy == source ? copy : source, copy), S_OK);
    EXPECT_NE(copy, source);
    EXPECT_THAT(copy, Describes({door1, handle1}, shape1, face));
    EXPECT_EQ(ContractOf(copy), Contract::CO);
    EXPECT_EQ(DepthOf(copy), 0);
  }
  EXPECT_THAT(source, Describes({door1, handle1}, shape1, face));
  // The description handed in as output is emptied, and the duplicate is a different object. The
  // source is spared this even when it is the output.
  EXPECT_THAT(other, Describes({}));
}

TEST_F(Description, IsMadeFromTheObjectsOfASelection) {
  NUQIPLOInfo_var description = Describe({}, shape1, face);
  EXPECT_EQ(description->SetUpdateContract(Contract::NO), S_OK);
  // An empty selection is a bad argument. The next call shows that a usable one drops the old
  // shape1 and face and sets the contract from NO back to TIC.
  EXPECT_EQ(Services::FromElementListToPLOInfo({}, description), E_INVALIDARG);
  EXPECT_EQ(Services::FromElementListToPLOInfo({seat1}, description), S_OK);
  EXPECT_THAT(description, Describes({seat1}));
  EXPECT_EQ(ContractOf(description), Contract::TIC);
  // The representation instance is recognised although it comes first, and car does not enter the
  // path. With no target in the list, the shape that shape1 stands for becomes the target.
  EXPECT_EQ(Services::FromElementListToPLOInfo({shape1, car, door1, handle1}, description), S_OK);
  EXPECT_THAT(description, Describes({door1, handle1}, shape1, shape));
}

TEST_F(Description, TellsWhetherOnePathEndsAnother) {
  int offset = -1;
  // An empty path, a mere beginning and a path longer than the whole do not count as an end, and
  // the offset keeps its -1.
  for (const Path& notTheEnd : {Path{}, Path{door1}, Path{seat1, door1, handle1}}) {
    EXPECT_FALSE(Services::IsAnInstanceOf({door1, handle1}, notTheEnd, offset));
  }
  EXPECT_EQ(offset, -1);
  // The offset is where the ending starts in the longer path: three instances less two gives 1.
  EXPECT_TRUE(Services::IsAnInstanceOf({seat1, door1, handle1}, {door1, handle1}, offset));
  EXPECT_EQ(offset, 1);
}
