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
  description->GetPathOfFirstInstances(path);
  description->GetRepInstance(repInstance);
  description->GetTargetObject(target);
  return {path, repInstance, target};
}

}  // namespace

LinkableTest::LinkableTest() {
  Place(door1, NUQMathTransformation(NUQMathTransformation::Coefficients{0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 0, 0}));
  Place(handle1, Translation(0, 5, 0));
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
  Mediator(Describe(path))->GetOccurrence(occurrence);
  return occurrence;
}

Object LinkableTest::Under(const Object& occurrence, const Objects& path) {
  NUQIOccurrenceServices_var services;
  NUQGetOccurrenceServices(services);
  Object found;
  services->GetOccurrence(As<NUQIPLMNavOccurrence>(occurrence).Get(), path, found);
  return found;
}

Object LinkableTest::NewRootOccurrence(const Object& reference, const Object& context) {
  NUQIPLMNavOccurrence_var root;
  NUQRootOccurrenceMgr::CreateAndUnfold(As<NUQIPLMNavReference>(reference).Get(), root, context.Get());
  return root;
}

testing::Matcher<NUQIPLOInfo_var> Describes(const Path& path, const Object& repInstance, const Object& target) {
  return testing::ResultOf(PartsOf, Parts(path, repInstance, target));
}
