/*
 * Places the fixture's car and turns paths of instances into descriptions, snapshots and
 * occurrences. Plo and Occurrence both start from Describe and ask the description for the object.
 * Describes goes the other way: it takes a description apart with PartsOf to compare it.
 */
#include "LinkableTest.h"

#include "NUQIOccurrenceServices.h"
#include "NUQIPLMNavReference.h"
#include "NUQRootOccurrenceMgr.h"

namespace {

using Parts = std::tuple<Path, Object, Object>;

Parts PartsOf(const NUQIPLOInfo_var& description) {
  Path path;
  NUQILinkableObject_var repInstance;
  NUQILinkableObject_var target;
  // A part that is missing is empty, which the tests compare.
  std::ignore = description->GetPathOfFirstInstances(path);
  std::ignore = description->GetRepInstance(repInstance);
  std::ignore = description->GetTargetObject(target);
  return {path, repInstance, target};
}

}  // namespace

LinkableTest::LinkableTest() {
  // The first nine coefficients are the turn, the last three the move by (10, 0, 0). The member
  // initialisers have already added the instances by now.
  Place(door1, NUQMathTransformation(NUQMathTransformation::Coefficients{0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 0, 0}));
  Place(handle1, Translation(0, 5, 0));
  // Comes last, so that a test does not count events from building and placing the car.
  recorder.Clear();
}

NUQIPLOInfo_var LinkableTest::Describe(const Path& path, const Object& repInstance, const Object& target) {
  return NUQMake<NUQPLOInfo>(path, repInstance, target, Contract::TIC);
}

Object LinkableTest::Plo(const Path& path, const Object& repInstance, const Object& target) {
  NUQILinkableObject_var plo;
  if (FAILED(Describe(path, repInstance, target)->GetPLO(plo))) throw std::runtime_error("could not build the PLO");
  return plo;
}

Object LinkableTest::Occurrence(const Path& path) {
  NUQIPrdObject_var occurrence;
  // A path without an occurrence gives null, which the tests compare.
  std::ignore = Mediator(Describe(path))->GetOccurrence(occurrence);
  return occurrence;
}

Object LinkableTest::Under(const Object& occurrence, const Objects& path) {
  NUQIOccurrenceServices_var services;
  EXPECT_EQ(NUQGetOccurrenceServices(services), S_OK);
  Object found;
  // A path without an occurrence gives null, which the tests compare.
  std::ignore = services->GetOccurrence(As<NUQIPLMNavOccurrence>(occurrence).Get(), path, found);
  return found;
}

Object LinkableTest::NewRootOccurrence(const Object& reference, const Object& context) {
  NUQIPLMNavOccurrence_var root;
  // The check records a test failure but does not stop the function, so root is returned in either
  // case.
  EXPECT_EQ(NUQRootOccurrenceMgr::CreateAndUnfold(As<NUQIPLMNavReference>(reference).Get(), root, context.Get()), S_OK);
  return root;
}

testing::Matcher<NUQIPLOInfo_var> Describes(const Path& path, const Object& repInstance, const Object& target) {
  // The expected parts go into the same tuple type that PartsOf returns, so all three are compared
  // at once.
  return testing::ResultOf(PartsOf, Parts(path, repInstance, target));
}
