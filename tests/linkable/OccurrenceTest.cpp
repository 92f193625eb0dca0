/*
 * Checks the occurrences that the factory makes on demand for a path of instances: how they are
 * found again, released, brought up to date after an edit and enumerated. A request uses a root
 * occurrence of the reference above the path, and the recorder shows when one was to be created or
 * synchronized. Occurrences live as long as something holds them, a child that is held keeps its
 * father, and the branch asked for last stays until the next request. The order of requests
 * therefore matters, and a call whose result is dropped is often there just to displace that last
 * branch.
 */
#include "LinkableTest.h"
#include "NUQIGraphicalDataFactory.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdNavigator.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIProduct.h"
#include "NUQInstantiateComponent.h"
#include "NUQOccurrence.h"
#include "NUQPLMLifeCycle.h"
#include "NUQSysWeakRef.h"
#include "OwnProcess.h"

class Occurrences : public LinkableTest {
 protected:
  static std::size_t RootCount(const Object& reference) {
    return NUQOccurrence::RootsOf(*NUQEntity::From(reference.Get())).size();
  }

  // Starts from an empty path because the factory refuses one that is already filled. The call is
  // expected to succeed even for objects without a path, which then give an empty one.
  Path PathOf(const NUQIPrdObject_var& object) const {
    Path path;
    EXPECT_EQ(factory->GetPathOfFirstInstances(object.Get(), path), S_OK);
    return path;
  }
};

TEST_F(Occurrences, AreMadeOnceAndLeadBackToTheirPath) {
  const NUQIPrdObject_var occurrence = Occurrence({door1, handle1});
  EXPECT_EQ(Occurrence({door1, handle1}), occurrence);
  // Two requests for the same path leave a single report: the second finds the root that the first
  // made.
  EXPECT_THAT(recorder.Reports(), ElementsAre("PLO_CreateRootOcc"));
  EXPECT_THAT(PathOf(occurrence), ElementsAre(door1, handle1));
  EXPECT_EQ(occurrence->FatherProduct(), Occurrence({door1}));
  EXPECT_EQ(occurrence->ReferenceObject(), handle);
  EXPECT_TRUE(occurrence->RootFather()->IsRoot());
  NUQUnicodeString name;
  EXPECT_EQ(As<NUQIProduct>(occurrence)->GetPrdInstanceName(name), S_OK);
  EXPECT_EQ(name, "Handle.1");

  // The instances must follow on from each other: handle1 lies in door, not in seat. A null in the
  // path is not skipped here but spoils the whole request.
  EXPECT_EQ(Occurrence({seat1, handle1}), nullptr);
  EXPECT_EQ(Occurrence({door1, nullptr}), nullptr);
  EXPECT_EQ(Occurrence({}), nullptr);
  // The output must come in empty; a filled one is a bad argument even when the path is good.
  NUQIPrdObject_var filled = occurrence;
  EXPECT_EQ(factory->GetOccurrenceFromPathOfFirstInstances({seat1}, filled), E_INVALIDARG);
}

TEST_F(Occurrences, StayTheSameWhileHeldAndAreMadeAgainOnceNot) {
  // Weak references tell whether an occurrence still lives without keeping it alive.
  const auto weakly = [](const Object& object) { return object->GetComponentWeakRef(); };
  Object ofHandle = Occurrence({door1, handle1});
  const auto ofDoor = weakly(Occurrence({door1}));
  const auto ofSeat = weakly(Occurrence({seat1}));
  // The branch asked for last stays too, until another is asked for.
  EXPECT_EQ(ofSeat->GetComponent(), Occurrence({seat1}));
  // Asks for another branch, which releases seat1's occurrence because nobody holds it.
  Occurrence({door1, handle1});
  EXPECT_EQ(ofSeat->GetComponent(), nullptr);

  // Nobody holds the occurrence of door1 directly. It lives because its child, ofHandle, is held.
  EXPECT_EQ(ofDoor->GetComponent(), As<NUQIPrdObject>(ofHandle)->FatherProduct());
  // Dropping the child is not enough while its branch is the one asked for last, hence the request
  // for seat1 that follows.
  ofHandle = nullptr;
  Occurrence({seat1});
  EXPECT_EQ(ofDoor->GetComponent(), nullptr);
  EXPECT_THAT(PathOf(Occurrence({door1, handle1})), ElementsAre(door1, handle1));
  // The branch was built a second time under the same root, so there is still a single creation
  // report.
  EXPECT_THAT(recorder.Reports(), ElementsAre("PLO_CreateRootOcc"));
}

TEST_F(Occurrences, KeepWhatIsStoredAboutThemThroughAReleaseAndAgain) {
  // Holds the root through its graphical interface, not the occurrence of handle1, which must be
  // free to go.
  const NUQIGraphicalDataFactory_var data = As<NUQIPrdObject>(Occurrence({door1}))->RootFather();
  const auto targets = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  NUQVisPropertiesValues redAndWide;
  redAndWide.SetCode(NUQVisPropertyType::Color, 4);
  redAndWide.SetWidthOctet(6);
  ASSERT_EQ(data->Modify(Occurrence({door1, handle1}).Get(), redAndWide), S_OK);
  ASSERT_EQ(targets->MakePGPTarget({door1, handle1}, nullptr, nullptr)
                ->SetPersistedPGP({NUQVisPropertyType::Width}, redAndWide),
            S_OK);
  // Displaces the branch of handle1. The values read below therefore have to come from what is
  // kept for the path, by Modify and by SetPersistedPGP, not from the old occurrence.
  Occurrence({seat1});

  NUQVisPropertiesValues modified;
  ASSERT_EQ(data->GetModifications(Occurrence({door1, handle1}).Get(), modified), S_OK);
  EXPECT_EQ(modified.GetCode(NUQVisPropertyType::Color), 4);
  NUQVisPropertiesValues persisted;
  ASSERT_EQ(targets->MakePGPTarget({door1, handle1}, nullptr, nullptr)
                ->GetInheritedPGP({NUQVisPropertyType::Width}, persisted),
            S_OK);
  EXPECT_EQ(persisted.GetCode(NUQVisPropertyType::Width), 6);
}

TEST_F(Occurrences, OfSeveralRootsKeepTheirOwnBranches) {
  const Object first = NewRootOccurrence(car);
  const Object second = NewRootOccurrence(car);
  const Object inFirst = Under(first, {door1, handle1});
  const Object inSecond = Under(second, {door1, handle1});
  EXPECT_NE(inFirst, inSecond);
  EXPECT_EQ(As<NUQIPrdObject>(inSecond)->RootFather(), second);
  // Makes the last request under either root a different branch, so the ones found again below are
  // there because they are held.
  Under(first, {seat1});
  Under(second, {seat1});
  EXPECT_EQ(Under(first, {door1, handle1}), inFirst);
  EXPECT_EQ(Under(second, {door1, handle1}), inSecond);

  // A request by path alone picks neither of the two roots that were made explicitly but gets one
  // of its own, which makes three for car.
  const Object resolved = Occurrence({door1, handle1});
  EXPECT_THAT(As<NUQIPrdObject>(resolved)->RootFather(), testing::Not(testing::AnyOf(first, second)));
  EXPECT_EQ(RootCount(car), 3);
}

TEST_F(Occurrences, AreNotTheOnlyObjectsWithAPath) {
  // An instance is its own path and a reference has an empty one. A root made in the context of
  // door1 puts that instance in front, so handle1 below it gives {door1, handle1}.
  EXPECT_THAT(PathOf(handle1), ElementsAre(handle1));
  EXPECT_THAT(PathOf(door), IsEmpty());
  EXPECT_THAT(PathOf(Under(NewRootOccurrence(door, /*context=*/door1), {handle1})), ElementsAre(door1, handle1));

  Path path;
  // A shape has no path of instances, so it is a bad argument, and so is an output path that
  // already has content.
  EXPECT_EQ(factory->GetPathOfFirstInstances(As<NUQIPrdObject>(shape).Get(), path), E_INVALIDARG);
  path = {seat1};
  EXPECT_EQ(factory->GetPathOfFirstInstances(As<NUQIPrdObject>(door1).Get(), path), E_INVALIDARG);
}

TEST_F(Occurrences, AreSynchronizedOnlyAfterAnEditThatConcernsThem) {
  const Object occurrence = Occurrence({door1, handle1});
  recorder.Clear();
  // Neither edit affects what is asked for next: seat has no occurrence here, and a connection is
  // not an instance. No synchronization may be reported.
  Add(seat, handle);
  Entity(NUQTypeName::kConnection, "Weld", door);
  Occurrence({door1});
  EXPECT_THAT(recorder.Reports(), IsEmpty());

  // The new instance is added before the request is made, as its argument. It changes door, which
  // has an occurrence, so the root is synchronized, once for both requests, and the occurrence
  // already held survives.
  EXPECT_NE(Occurrence({door1, Add(door, seat)}), nullptr);
  EXPECT_EQ(Occurrence({door1, handle1}), occurrence);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PLO_SynchronizeRootOcc"));
  EXPECT_EQ(RootCount(car), 1);
}

TEST_F(Occurrences, GoWithARemovedReplacedOrUnloadedBranch) {
  const Object ofSeat = Occurrence({seat1});
  const Object ofHandle = Occurrence({door1, handle1});
  const Object ofDoor = Occurrence({door1});
  // Three ways to lose a branch are tried in this test: removing the instance, giving it another
  // reference, and, further down, unloading the reference.
  ASSERT_EQ(TryRemove(car, seat1), S_OK);
  ASSERT_EQ(NUQEntity::From(door1.Get())->SetTarget(*NUQEntity::From(seat.Get())), S_OK);

  // This request also brings the root up to date; the occurrences held from before are checked
  // after it.
  EXPECT_EQ(Occurrence({door1, handle1}), nullptr);
  // The held handles stay valid to call, but their objects answer as null, without a father and
  // with an empty path.
  for (const NUQIPrdObject_var gone : {ofSeat, ofHandle, ofDoor}) {
    EXPECT_TRUE(gone->IsNull());
    EXPECT_EQ(gone->FatherProduct(), nullptr);
    EXPECT_THAT(PathOf(gone), IsEmpty());
  }

  // door1 now stands for seat, so an instance added to seat continues the path of door1.
  const Object cushion1 = Add(seat, handle);
  const Object ofCushion = Occurrence({door1, cushion1});
  EXPECT_EQ(As<NUQIPrdObject>(ofCushion)->FatherProduct()->ReferenceObject(), seat);
  EXPECT_EQ(NUQPLMLifeCycle::Unload(seat.Get()), S_OK);
  EXPECT_EQ(Occurrence({door1, cushion1}), nullptr);
  EXPECT_TRUE(ofCushion->IsNull());
}

TEST_F(Occurrences, GetARootOfTheirOwnWhenThereAreSeveral) {
  const Object first = NewRootOccurrence(car);
  const Object second = NewRootOccurrence(car);
  // Both roots exist before the first request by path, and still a third is created and reported
  // for it.
  EXPECT_THAT(As<NUQIPrdObject>(Occurrence({door1}))->RootFather(), testing::Not(testing::AnyOf(first, second)));
  EXPECT_THAT(recorder.Reports(), ElementsAre("PLO_CreateRootOcc"));
  EXPECT_EQ(RootCount(car), 3);
}

TEST_F(Occurrences, LogWhatASwitchKeepsThemFromDoing) {
  IN_OWN_PROCESS("OCC_NO_CreateRootOccInPrdPLOPrivateServicesGetOccFromPOFI=",
                 "OCC_NO_SynchronizeRootOccInGetOccurrenceFromPathOfFirstInstances=0");
  // With no root there and none to be made, the request fails quietly and car stays without roots.
  EXPECT_EQ(Occurrence({door1}), nullptr);
  EXPECT_EQ(RootCount(car), 0);

  const Object ofSeat = Under(NewRootOccurrence(car), {seat1});
  ASSERT_EQ(TryRemove(car, seat1), S_OK);
  EXPECT_NE(Occurrence({door1}), nullptr);
  // The root was not synchronized, so the occurrence of the removed seat1 does not become null.
  EXPECT_FALSE(ofSeat->IsNull());
  // The reports are written although the actions did not take place, so a report alone does not
  // prove that a root was created or synchronized.
  EXPECT_THAT(recorder.Reports(), ElementsAre("PLO_CreateRootOcc", "PLO_SynchronizeRootOcc"));
}

TEST_F(Occurrences, ComeQuietlyFromTheOldestRootByTheFormerMethod) {
  IN_OWN_PROCESS("OCC_PrdPLOServices_OldGetOccFromPOFI=1");
  const Object occurrence = Occurrence({door1});
  NewRootOccurrence(car);
  ASSERT_NE(occurrence, nullptr);
  // A second root has been made in between, and the request still goes to the older one, without
  // any report.
  EXPECT_EQ(Occurrence({door1}), occurrence);
  EXPECT_THAT(recorder.Reports(), IsEmpty());
}

TEST_F(Occurrences, AreEnumeratedTreeByTree) {
  const Object door2 = Add(car, door);
  const Object handle2 = Add(car, handle);
  // Lists the occurrences of handle below a context, which may be a reference, an occurrence or
  // null for no limit. Adopt takes over the iterator that MakeIterator returns as a raw pointer.
  const auto all = [&](const Object& context) {
    return NUQIPrdIterator_var::Adopt(As<NUQIPrdNavigator>(handle)->MakeIterator(CLSID_NUQBaseUnknown, context.Get()))
        ->TakeRest();
  };
  EXPECT_THAT(all(nullptr), IsEmpty());

  const Object ofCar = NewRootOccurrence(car);
  const Object ofDoor = NewRootOccurrence(door);
  const Objects inCar = all(car);
  // Each tree is walked in the order in which its instances were added: door1, door2, then
  // handle2.
  EXPECT_THAT(inCar,
              ElementsAre(Under(ofCar, {door1, handle1}), Under(ofCar, {door2, handle1}), Under(ofCar, {handle2})));
  // Objects counts from 1, so inCar[2] is the handle below door2.
  EXPECT_THAT(all(Under(ofCar, {door2})), ElementsAre(inCar[2]));
  // Without a context, the tree of door comes before that of car, although its root was made
  // later.
  EXPECT_THAT(all(nullptr), ElementsAre(Under(ofDoor, {handle1}), inCar[1], inCar[2], inCar[3]));
}

TEST_F(Occurrences, OfAVeryDeepAndSharedAssemblyCostOnlyTheirPath) {
  Path path;
  Object father = seat;
  // Each father gets two instances of the same child, so the whole tree would have 2 to the power
  // of 20,000 occurrences at its lowest level. The request must build one branch, and the depth
  // also rules out deep recursion.
  for (int level = 0; level < 20'000; ++level) {
    const Object child = Reference("");
    Entity(NUQTypeName::kInstance, "", father, child);
    path.Append(Entity(NUQTypeName::kInstance, "", father, child));
    father = child;
  }
  // Compared with == inside EXPECT_TRUE, so that a failure does not print 20,000 instances.
  EXPECT_TRUE(PathOf(Occurrence(path)) == path);

  const Object plo = Plo(path, Rep::Attach(father, shape), face);
  NUQMathTransformation position;
  EXPECT_EQ(As<NUQIPLOUnfold>(plo)->GetUnfoldedTransformation(position), S_OK);
  // Goes the opposite way: the path element shown for the snapshot is read back into a
  // description, which must give the same path.
  const auto shown = NUQOmxSR<NUQPathElement>::Adopt(As<NUQIPathAccess>(Plo(path))->GetPathElement());
  NUQIPLOInfo_var picked;
  ASSERT_EQ(factory->CreatePLOInfoFromPathElement(*shown, nullptr, picked), S_OK);
  EXPECT_EQ(picked->CheckPLOInfo(), S_OK);
  Path pickedPath;
  EXPECT_EQ(picked->GetPathOfFirstInstances(pickedPath), S_OK);
  EXPECT_TRUE(pickedPath == path);
}
