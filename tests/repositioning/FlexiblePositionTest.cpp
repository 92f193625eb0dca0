/*
 * Exercises the flexible position services on the path car, door, hinge, in the current and in the
 * legacy model. A test first grants flexibility with Loosen or its legacy counterpart, may then
 * set positions, and compares depths, movable parts or resulting transformations. The fixture's
 * helpers return result code and output together, so that a failing call is also checked for what
 * it did to its output. For publications, two small classes supply definitions whose offsets are
 * added to a position.
 */
#include "NUQIPLMRepositionedFreeze.h"
#include "NUQIPrdRepositionablePrivateDef.h"
#include "NUQIPrdRepositionablePublicationsDef.h"
#include "NUQPLMType.h"
#include "NUQRegistration.h"
#include "RepositioningTest.h"
#include "ScopedComponent.h"

/// Lists the definitions that a test gives it, under any instance of its reference.
class PublicationsOfTest final : public NUQIPrdRepositionablePublicationsDef {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListRepositionablePublications(const Object& context, Objects& listed) override {
    // The service must pass the instance under which the publisher is used, so the reference of
    // that context has to be this very object.
    EXPECT_EQ(As<PLMI3DPositionContext>(context)->GetContextReference(), this);
    listed = definitions;
    return S_OK;
  }
  HRESULT NotifyPublicationChanged(const Object&, int) override { return E_NOTIMPL; }
  HRESULT IsRepositionablePublication(const Object&) override { return E_NOTIMPL; }

  // Filled directly by the test, which casts the interface back to this class to reach it.
  Objects definitions;
};
// Ties the class to the late type of the reference type that the publication test declares. It is
// stateful because definitions must last from one call to the next.
NUQ_DEFINE_EXTENSION(PublicationsOfTest, ClassKind::Stateful, "PCCMemPublishingReference");
NUQ_BIND_BOA(NUQIPrdRepositionablePublicationsDef, PublicationsOfTest);

namespace {

using Mode = PLMMovablePartMode;
using Services = PLMI3DFlexiblePositionServices;
using testing::Pair;

/// Shifts one element by an offset whose matrix is zero.
class Shift final : public NUQIPrdRepositionablePrivateDef {
 public:
  Shift(Object element, NUQMathVector shift, Object next = nullptr)
      : element_(std::move(element)), shift_(shift), next_(std::move(next)) {}

  HRESULT GetPositionOffset(const Object& element, NUQMathTransformation& offset) override {
    // The offset is written even for a foreign element, which then gets E_FAIL, so a caller must
    // check the result before it uses the offset. The expected positions are pure translations, so
    // the zero matrix must not be multiplied in.
    offset = {{{0, 0, 0, 0, 0, 0, 0, 0, 0}}, shift_};
    return element == element_ ? S_OK : E_FAIL;
  }
  HRESULT GetNextPrivateDef(const Object&, NUQBaseUnknown*& next) override {
    // Detaching a copy of the handle gives the caller a reference of its own while next_ keeps
    // this one's.
    next = Object(next_).Detach();
    return S_OK;
  }
  HRESULT SetPositionOffset(const Object&, const NUQMathTransformation&) override { return E_NOTIMPL; }
  HRESULT UnsetPositionOffset(const Object&) override { return E_NOTIMPL; }
  HRESULT SetNextPrivateDef(const Object&, const Object&) override { return E_NOTIMPL; }
  HRESULT UnsetNextPrivateDef(const Object&) override { return E_NOTIMPL; }
  HRESULT ListElements(Objects&) override { return E_NOTIMPL; }
  HRESULT GetPublication(Object&) override { return E_NOTIMPL; }
  HRESULT SetPublication(const Object&) override { return E_NOTIMPL; }

 private:
  Object element_;
  NUQMathVector shift_;
  // The definition that applies further up the path; null ends the chain.
  Object next_;
};

class FlexiblePosition : public RepositioningTest {
 protected:
  using DepthQuery = HRESULT (Services::*)(const NUQOmxList<NUQIPLMNavInstance>&, std::uint64_t&) const;
  // No depth in these tests comes near this value, so getting it back shows that a query left its
  // output alone.
  static constexpr std::uint64_t kUntouched = 99;

  std::pair<HRESULT, std::uint64_t> Depth(DepthQuery query, const Objects& path) const {
    std::uint64_t depth = kUntouched;
    // The query is a pointer to a member function, which lets one helper serve the four depth
    // queries.
    const HRESULT result = ((*Flexible()).*query)(Instances(path), depth);
    return {result, depth};
  }

  std::pair<HRESULT, Objects> MovablePart(const Objects& path, Mode mode) const {
    // Left null because GetMovablePart refuses a list that is already set.
    NUQListValNUQIPLMComponent_var part;
    const HRESULT result = Flexible()->GetMovablePart(Components(path), mode, part);
    return {result, {part.begin(), part.end()}};
  }

  NUQMathTransformation InFather(int depth, const PLMI3DPositionContext_var& context = nullptr) const {
    NUQMathTransformation position;
    EXPECT_EQ(Flexible()->GetPositionInFatherOccurrence(Pointers(toHinge), context.Get(), position, depth), S_OK);
    return position;
  }
};

// Depths count instances and start at 1. Granting hinge within door leaves the depth from the top
// at 1, since nothing lets door move within car, but gives 2 from the bottom: door and hinge.
// Granting {door, hinge} as well joins all 3.
TEST_F(FlexiblePosition, DepthsAndPartsFollowTheGrantedLevels) {
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromTop, toHinge), Pair(S_OK, 1));
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromBottom, toHinge), Pair(S_OK, 1));
  // S_FALSE means that the movable part is shorter than the path; S_OK means the whole path.
  EXPECT_THAT(MovablePart(toHinge, Mode::FromTop), Pair(S_FALSE, ElementsAre(car)));

  Loosen({hinge});
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromTop, toHinge), Pair(S_OK, 1));
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromBottom, toHinge), Pair(S_OK, 2));
  EXPECT_THAT(MovablePart(toHinge, Mode::FromBottom), Pair(S_FALSE, ElementsAre(door, hinge)));
  // This mode takes the whole path or nothing, so a partial answer becomes E_FAIL with an empty
  // list.
  EXPECT_THAT(MovablePart(toHinge, Mode::WholePath), Pair(E_FAIL, IsEmpty()));
  EXPECT_FALSE(Flexible()->IsPathFlexible(Components(toHinge)));

  Loosen({door, hinge});
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromTop, toHinge), Pair(S_OK, 3));
  EXPECT_THAT(MovablePart(toHinge, Mode::WholePath), Pair(S_OK, toHinge));
  bool isFlexible = false;
  EXPECT_EQ(Flexible()->IsPathFlexibleNewModel(Instances(toHinge), isFlexible), S_OK);
  EXPECT_TRUE(isFlexible);

  EXPECT_EQ(As<NUQIPLMRepositionedFreeze>(car)->Freeze(), S_OK);
  // Freezing car does not shorten the part found from the top, but it makes the request for the
  // whole path fail.
  EXPECT_THAT(MovablePart(toHinge, Mode::FromTop), Pair(S_OK, toHinge));
  EXPECT_THAT(MovablePart(toHinge, Mode::WholePath), Pair(E_FAIL, IsEmpty()));
}

TEST_F(FlexiblePosition, TheCurrentModelsQueriesRefuseLegacyPaths) {
  LoosenInLegacyModel({door});
  EXPECT_THAT(Depth(&Services::GetOldModelDepthFromTop, toHinge), Pair(S_OK, 2));
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromTop, toHinge), Pair(IsRefusedWith("ProductERR_2323"), kUntouched));
  // Unlike the depth queries of the current model, GetMovablePart and IsPathFlexible also answer
  // for legacy paths.
  EXPECT_THAT(MovablePart(toHinge, Mode::FromTop), Pair(S_FALSE, ElementsAre(car, door)));
  EXPECT_TRUE(Flexible()->IsPathFlexible(Components({car, door})));
  bool isFlexible = false;
  EXPECT_THAT(Flexible()->IsPathFlexibleNewModel(Instances({car, door}), isFlexible), IsRefusedWith("ProductERR_2323"));

  LoosenInLegacyModel({hinge});
  EXPECT_THAT(Depth(&Services::GetOldModelDepthFromBottom, toHinge), Pair(S_OK, 1)) << "the hinge is rigid";
  // From the bottom, the legacy model also asks whether the last reference is flexible itself. The
  // hinge counts 1 until a loosened instance is added inside it; then {hinge} in door takes effect
  // and the depth is 2.
  LoosenInLegacyModel({Add(hingeRef, Reference("Pin"))});
  EXPECT_THAT(Depth(&Services::GetOldModelDepthFromBottom, toHinge), Pair(S_OK, 2));
  EXPECT_THAT(Depth(&Services::GetFlexibleDepthFromBottom, toHinge),
              Pair(IsRefusedWith("ProductERR_2323"), kUntouched));
  EXPECT_THAT(MovablePart(toHinge, Mode::FromBottom), Pair(S_FALSE, ElementsAre(door, hinge)));
}

TEST_F(FlexiblePosition, BadArgumentsAreReportedAndChangeNothing) {
  bool isFlexible = true;
  // A path needs at least two instances, so a single one is refused just like an empty path.
  for (const Objects& path : {Objects{}, Objects{car}}) {
    for (const DepthQuery query : {&Services::GetFlexibleDepthFromTop, &Services::GetFlexibleDepthFromBottom,
                                   &Services::GetOldModelDepthFromTop, &Services::GetOldModelDepthFromBottom}) {
      EXPECT_THAT(Depth(query, path), Pair(E_INVALIDARG, kUntouched));
    }
    EXPECT_THAT(MovablePart(path, Mode::FromBottom), Pair(E_INVALIDARG, IsEmpty()));
    EXPECT_FALSE(Flexible()->IsPathFlexible(Components(path)));
    EXPECT_EQ(Flexible()->IsPathFlexibleNewModel(Instances(path), isFlexible), E_INVALIDARG);
  }
  EXPECT_TRUE(isFlexible);
  // Seven calls for each of the two paths: four depth queries, the movable part and two
  // flexibility checks, one report per call.
  EXPECT_EQ(recorder.Reports(), std::vector<std::string>(14, "size > 1"));
  recorder.Clear();

  // An output list that is already filled is refused too. This refusal leaves no report, which is
  // why the list of reports below starts with that of the unknown mode.
  auto filled = Components({car});
  EXPECT_EQ(Flexible()->GetMovablePart(Components(toHinge), Mode::FromTop, filled), E_INVALIDARG);
  EXPECT_THAT(MovablePart(toHinge, static_cast<Mode>(3)), Pair(E_INVALIDARG, IsEmpty()));
  NUQMathTransformation position = kQuarterTurn;
  EXPECT_EQ(Flexible()->GetPositionInFatherOccurrence({}, nullptr, position, 0), E_INVALIDARG);
  // The path has three instances, so 0 to 2 are valid; these are the nearest values outside.
  for (const int depth : {-1, 3}) {
    EXPECT_EQ(Flexible()->GetPositionInFatherOccurrence(Pointers(toHinge), nullptr, position, depth), E_INVALIDARG);
  }
  EXPECT_EQ(position, kQuarterTurn);

  // Takes the factory away for as long as this variable lives, so it needs a name; an unnamed one
  // would end with the statement.
  const auto without = ScopedComponent("NUQRepositionableFactory", nullptr);
  EXPECT_EQ(Depth(&Services::GetFlexibleDepthFromTop, toHinge).first, E_FAIL);
  EXPECT_FALSE(Flexible()->IsPathFlexible(Components(toHinge)));
  const char* const badDepth = "iDepthOfFatherOcc >= 0 && iDepthOfFatherOcc < size";
  EXPECT_THAT(recorder.Reports(),
              ElementsAre("!\"Programmer error\"", "size > 0", badDepth, badDepth, "spRepoFactory", "spRepoFactory"));
}

TEST_F(FlexiblePosition, WritesToTheChosenModelAndNeverToTheOther) {
  // Held by reference, so that assigning it switches the model for the calls that follow.
  bool& useCurrentModel = NUQPrdInternalFlags::Current().useNewModelForPMRCreation;
  EXPECT_EQ(Flexible()->SetPosition(Translation(0, 5, 0), Components({car, door})), E_FAIL);
  Loosen({door});
  EXPECT_EQ(Flexible()->SetPosition(Translation(0, 5, 0), Components({car, door})), S_OK);
  // car gives 10 in x and hinge 30 in z; only the 20 in y from door is replaced by 5.
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 5, 30)));

  useCurrentModel = false;
  // The earlier grant belongs to the current model and does not count for the legacy one.
  EXPECT_EQ(Flexible()->SetPosition(Translation(0, 7, 0), Components({car, door})), E_FAIL);
  LoosenInLegacyModel({door});
  EXPECT_EQ(Flexible()->SetPosition(Translation(0, 7, 0), Components({car, door})), S_OK);
  // A path of one instance changes the position of that instance itself, so it shows in every
  // occurrence of door.
  EXPECT_EQ(Flexible()->SetPosition(Translation(0, 0, 1), Components({hinge})), S_OK);
  EXPECT_EQ(Flexible()->SetPosition(kStretch, Components({hinge})), E_INVALIDARG);
  EXPECT_EQ(Flexible()->SetPosition({}, {}), E_INVALIDARG);
  EXPECT_THAT(Absolute(toHinge), IsAt(Translation(10, 7, 1)));
  // otherCar sees the changed hinge at z 1, but keeps 20 in y, since the 7 was set for the door
  // under car only.
  EXPECT_THAT(Absolute({otherCar, door, hinge}), IsAt(Translation(0, 20, 1)));
}

// The flag set to true asks for a position on exactly this path; false also accepts one set on an
// ending of it.
TEST_F(FlexiblePosition, AnOverloadIsExactOrInherited) {
  const auto exactAndAny = [&](const Objects& path) {
    return std::pair(Flexible()->HasOverloadedPosition(Components(path), true),
                     Flexible()->HasOverloadedPosition(Components(path), false));
  };
  EXPECT_THAT(exactAndAny(toHinge), Pair(false, false));
  Reposition({door, hinge}, {});
  EXPECT_THAT(exactAndAny({door, hinge}), Pair(true, true));
  EXPECT_THAT(exactAndAny(toHinge), Pair(false, true));
  // A null in front spoils the whole path, even though {door, hinge} alone would match. Nor does
  // {hinge} inherit from the longer path.
  EXPECT_THAT(exactAndAny({nullptr, door, hinge}), Pair(false, false));
  EXPECT_THAT(exactAndAny({hinge}), Pair(false, false));

  RepositionInLegacyModel({car, door}, {});
  EXPECT_THAT(exactAndAny({car, door}), Pair(true, true));
  EXPECT_THAT(exactAndAny({otherCar, door}), Pair(false, false));
  EXPECT_THAT(exactAndAny({Add(Reference("Street"), garageRef), car, door}), Pair(false, true));
}

TEST_F(FlexiblePosition, AFatherOccurrenceStillRepositionsWhatIsBelowIt) {
  Reposition(toHinge, Translation(0, 0, 6));
  EXPECT_THAT(InFather(0), IsAt(Translation(10, 20, 6)));
  // Each deeper father drops one instance from the product: without car the 10 in x goes, without
  // door the 20 in y. The 6 set on the whole path still replaces hinge's own 30.
  EXPECT_THAT(InFather(1), IsAt(Translation(0, 20, 6)));
  EXPECT_THAT(InFather(2, car), IsAt(Translation(0, 0, 6)));
}

TEST_F(FlexiblePosition, PublicationsAddTheOffsetOfTheUppermostElementThatTheyReach) {
  // Declared before the publisher is made, and with a late type of its own, since that is what the
  // extension above is registered for.
  NUQPLMType::Declare({.name = "PublishingReference", .base = NUQTypeName::kReference, .hasOwnLateType = true});
  const Object publisher = Reference("Ramp", "PublishingReference");
  const Object context = Add(garageRef, publisher);
  Objects& definitions =
      static_cast<PublicationsOfTest&>(*As<NUQIPrdRepositionablePublicationsDef>(publisher)).definitions;

  const Object ofDoor = NUQMake<Shift>(door, NUQMathVector{100, 0, 0});
  definitions = {NUQMake<Shift>(hinge, NUQMathVector{1, 2, 3}), ofDoor};
  // The hinge offset 1, 2, 3 is added to 10, 20, 30. The door definition adds nothing, because a
  // chain has to start with hinge, the last element.
  EXPECT_THAT(InFather(0, context), IsAt(Translation(11, 22, 33)));
  definitions.Append(NUQMake<Shift>(hinge, NUQMathVector{0, 0, 500}, ofDoor));
  // The new chain reaches hinge with 500 in z and then door with 100 in x. Only the upper offset
  // counts, so x grows by 100 and the 500 is dropped; the first definition still adds 1, 2, 3.
  EXPECT_THAT(InFather(0, context), IsAt(Translation(111, 22, 33)));

  // The list is read from its end: the chain with 100 is added, then the foreign object stops the
  // reading with one report before 1, 2, 3 is reached.
  definitions.InsertAt(2, carRef);
  EXPECT_THAT(InFather(0, context), IsAt(Translation(110, 20, 30))) << "ends at what is no definition";
  EXPECT_THAT(recorder.Reports(), testing::SizeIs(1));
}

}  // namespace
