/*
 * Checks the two directions between a selection, which is a path element running from a root down
 * to a leaf, and a description or snapshot. Pick turns a list of elements into a description,
 * while ShownPath and FindShown produce path elements from a snapshot and from a representation.
 * The fixture holds one full branch of occurrences, from ofCar to ofShape, so the paths shown
 * below car lead through these same objects and can be compared by identity.
 */
#include "LinkableTest.h"
#include "NUQIBuildPath.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdRepresentationServices.h"

class Selection : public LinkableTest {
 protected:
  // Adds the elements as they come, without checking that they follow on from each other, so that
  // broken or mixed selections can be tried too.
  static NUQOmxSR<NUQPathElement> PathThrough(const Objects& elements) {
    auto path = NUQMake<NUQPathElement>();
    for (const Object& element : elements) path->AddChildElement(element.Get());
    return path;
  }

  // Clears the last result first, so a refused selection leaves null in picked instead of an older
  // description.
  HRESULT Pick(const Objects& elements, const Object& requiredRoot = nullptr) {
    picked = nullptr;
    return factory->CreatePLOInfoFromPathElement(*PathThrough(elements), requiredRoot, picked);
  }

  /// Empty when it has none.
  static Objects ShownPath(const NUQIPathAccess_var& plo) {
    const auto path = NUQOmxSR<NUQPathElement>::Adopt(plo->GetPathElement());
    return path ? path->Elements() : Objects();
  }

  static std::pair<HRESULT, Objects> FindShown(const NUQIPrdRepresentationServices_var& representation,
                                               const Object& root) {
    NUQOmxSR<NUQPathElement> path;
    const HRESULT result = representation->BuildRepOccurrencePath(root, path.Out());
    return {result, path ? path->Elements() : Objects()};
  }

  // These members are initialised in the order of their declaration, and each one uses those above
  // it. They run before SetUp, so the objects of LinkableTest must exist once its constructor is
  // done.
  const Object ofCar = NewRootOccurrence(car);
  const Object ofDoor = Under(ofCar, {door1});
  const Object ofHandle = Under(ofDoor, {handle1});
  const Object ofShape = Under(ofHandle, {shape1});
  const Objects toFace{ofCar, ofDoor, ofHandle, ofShape, face};
  NUQIPLOInfo_var picked;
};

TEST_F(Selection, IsDescribedWhetherMadeOfOccurrencesOrOfInstances) {
  // The starting reference or root is not part of the described path. When the selection ends at
  // shape1, or is followed by something unsuitable such as the factory, the target is the shape
  // itself. A selection of the root alone has no path, so car becomes the target.
  const std::pair<Objects, testing::Matcher<NUQIPLOInfo_var>> cases[] = {
      {toFace, Describes({door1, handle1}, shape1, face)},
      {{car, door1, handle1, shape1, face}, Describes({door1, handle1}, shape1, face)},
      {{ofCar, ofDoor, ofHandle, ofShape, factory}, Describes({door1, handle1}, shape1, shape)},
      {{car, door1, handle1, shape1}, Describes({door1, handle1}, shape1, shape)},
      {{ofCar, ofDoor, ofHandle}, Describes({door1, handle1})},
      {{car, door1}, Describes({door1})},
      {{handle, shape1, face}, Describes({}, shape1, face)},
      {{ofCar}, Describes({}, nullptr, car)}};
  for (const auto& [elements, described] : cases) {
    SCOPED_TRACE(testing::PrintToString(elements));
    ASSERT_EQ(Pick(elements), S_OK);
    EXPECT_THAT(picked, described);
    EXPECT_EQ(picked->CheckPLOInfo(), S_OK);
  }
}

TEST_F(Selection, StartsBelowTheRequiredRoot) {
  // The root may be given as a reference or as an occurrence. With door or ofDoor, door1 is cut
  // off and {handle1} remains.
  const std::pair<Object, Path> cases[] = {
      {car, {door1, handle1}}, {door, {handle1}}, {ofDoor, {handle1}}, {handle, {}}};
  for (const auto& [root, path] : cases) {
    ASSERT_EQ(Pick(toFace, root), S_OK);
    EXPECT_THAT(picked, Describes(path, shape1, face));
  }
  // Below shape there is no product and no representation instance left, just the face.
  ASSERT_EQ(Pick(toFace, shape), S_OK);
  EXPECT_THAT(picked, Describes({}, nullptr, face));

  // A root that the selection does not pass through is refused, whether it lies in another branch,
  // as seat does, or further down than the selection reaches.
  EXPECT_EQ(Pick(toFace, seat), E_FAIL);
  EXPECT_EQ(Pick({ofCar}, door), E_FAIL);
  EXPECT_EQ(Pick({ofCar, ofDoor}, shape), E_FAIL);
  EXPECT_EQ(picked, nullptr);
}

TEST_F(Selection, WithoutProductsIsItsLeafAloneAndAMixedOneIsRefused) {
  // S_FALSE marks a selection without any product: shape1 is dropped and face alone is described.
  ASSERT_EQ(Pick({shape1, face}), S_FALSE);
  EXPECT_THAT(picked, Describes({}, nullptr, face));
  EXPECT_EQ(Pick({}), E_FAIL);
  // Occurrences of products followed by a plain representation instance are refused; the levels
  // must be of one kind.
  EXPECT_EQ(Pick({ofCar, ofDoor, ofHandle, shape1, face}), E_FAIL);
}

TEST_F(Selection, OfASnapshotLeadsFromTheRootToTheTarget) {
  // A feature without a path of its own is left out of what is shown: with shape1 the path ends
  // there, and alone it shows nothing.
  const Object hidden = Rep::Feature(shape, {.hasPath = false});
  EXPECT_THAT(ShownPath(Plo({door1, handle1})), ElementsAre(ofCar, ofDoor, ofHandle));
  // The snapshot shows shape1 itself, not ofShape. Such a path mixes occurrences with an instance,
  // which is the mixture that Pick refuses.
  EXPECT_THAT(ShownPath(Plo({door1, handle1}, shape1)), ElementsAre(ofCar, ofDoor, ofHandle, shape1));
  EXPECT_THAT(ShownPath(Plo({door1, handle1}, shape1, face)), ElementsAre(ofCar, ofDoor, ofHandle, shape1, face));
  EXPECT_THAT(ShownPath(Plo({}, shape1, hidden)), ElementsAre(handle, shape1));
  EXPECT_THAT(ShownPath(Plo({}, nullptr, face)), ElementsAre(shape, face));
  EXPECT_THAT(ShownPath(Plo({}, nullptr, hidden)), IsEmpty());
}

TEST_F(Selection, OfASnapshotStartsAtAContextAboveIt) {
  const NUQIBuildPath_var plo = Plo({door1, handle1}, shape1);
  NUQOmxSR<NUQPathElement> path;
  // The occurrence of seat1 is not above the snapshot. The failing call must leave the path null,
  // since the next one needs an empty output.
  EXPECT_EQ(plo->ExtractPathElement(Under(ofCar, {seat1}).Get(), &path.Out()), E_FAIL);
  ASSERT_EQ(plo->ExtractPathElement(ofDoor.Get(), &path.Out()), S_OK);
  EXPECT_THAT(path->Elements(), ElementsAre(ofDoor, ofHandle, shape1));
  NUQPathElement* filled = path.Get();
  EXPECT_EQ(plo->ExtractPathElement(nullptr, &filled), E_INVALIDARG);
  EXPECT_EQ(plo->ExtractPathElement(nullptr, nullptr), E_INVALIDARG);
}

TEST_F(Selection, OfARepresentationSaysWhetherItIsTheOnlyOne) {
  const Objects toShape{ofCar, ofDoor, ofHandle, ofShape};
  // S_OK says that this is the one place of the shape, S_FALSE that it is the first found but not
  // unique, and E_FAIL that there is none below the root.
  EXPECT_EQ(FindShown(shape, ofCar), std::pair(S_OK, toShape));
  for (const Object& elsewhere : {NewRootOccurrence(seat), Under(ofCar, {seat1}), Object()}) {
    EXPECT_EQ(FindShown(shape, elsewhere), std::pair(E_FAIL, Objects()));
  }
  EXPECT_EQ(FindShown(Rep::Shape("Unused"), ofCar), std::pair(E_FAIL, Objects()));

  Add(car, door);
  EXPECT_EQ(FindShown(shape, ofCar), std::pair(S_FALSE, toShape));
  // The second door lies outside ofDoor, so below ofDoor the shape is still unique.
  EXPECT_EQ(FindShown(shape, ofDoor).first, S_OK);
  Rep::Attach(seat, shape);
  // Attaching the shape to a second reference makes the answer S_FALSE even here, although seat is
  // not below ofDoor.
  EXPECT_EQ(FindShown(shape, ofDoor), std::pair(S_FALSE, Objects{ofDoor, ofHandle, ofShape}));
}

TEST_F(Selection, OfARepresentationIsFoundAmongCountlessOccurrences) {
  Object top = door;
  // Each level holds the one below it twice, so the shape has 2 to the power of 40 places under
  // the top. The search must not visit them one by one.
  for (int level = 0; level < 40; ++level) {
    const Object father = Reference("Level");
    Add(father, top);
    Add(father, top);
    top = father;
  }
  const auto [result, path] = FindShown(shape, NewRootOccurrence(top));
  EXPECT_EQ(result, S_FALSE);
  // One root, 40 occurrences down to door, then handle1 and shape1: 43 elements.
  EXPECT_EQ(path.Size(), 43);
  EXPECT_EQ(FindShown(shape, ofCar).first, S_OK);
}
