#include "NUQIOverloadableOccurrence.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdInstance.h"
#include "NUQIPrdProductChildren.h"
#include "NUQIRepositionableFactory.h"
#include "NUQOccurrence.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLMType.h"
#include "NUQPrdComponentIterator2.h"
#include "NUQRegistration.h"
#include "NUQTrace.h"
#include "NavigationTest.h"

using testing::UnorderedElementsAre;

/// The client core of another application, whose listing of children fails once half way, leaving what it had listed.
/// It lists the children of `source`.
class HalfFailingListing final : public NUQIPLMClientCoreReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListChildrenOfTypes(std::span<const NUQPLMCoreType> types,
                              NUQListPtrNUQIPLMClientCoreSpecializedEntity& children) const override {
    const HRESULT result = NUQIPLMClientCoreReference_var(source)->ListChildrenOfTypes(types, children);
    return std::exchange(hasFailed, true) ? result : E_FAIL;
  }
  HRESULT ListInstances(NUQListPtrNUQIPLMClientCoreSpecializedEntity&) const override { return S_OK; }
  NUQEntitySR GetFirstInstance() const override { return nullptr; }
  HRESULT IsTerminal(bool& isTerminal) const override {
    isTerminal = false;
    return S_OK;
  }
  HRESULT ClearTerminal() override { return S_OK; }
  HRESULT SetUsage(const NUQUnicodeString&) override { return S_OK; }

  static inline Object source;
  static inline bool hasFailed = false;
};
NUQ_DEFINE_EXTENSION(HalfFailingListing, ClassKind::Stateless, "PCCMemHalfFailingReference");
NUQ_BIND_BOA(NUQIPLMClientCoreReference, HalfFailingListing);

using StructureNavigation = CarTest;
using Iterators = CarTest;
using ReferenceAsInstance = CarTest;

TEST_F(StructureNavigation, LeadsBetweenReferencesAndInstancesInCreationOrder) {
  EXPECT_THAT(ChildInstancesOf(car), ElementsAre(leftDoor, rightDoor, carBolt));
  EXPECT_THAT(InstancesOf(bolt), ElementsAre(doorBolt, carBolt));
  EXPECT_EQ(FatherOf(doorBolt), door);
  EXPECT_EQ(ReferenceOf(doorBolt), bolt);

  NUQListPtrNUQIPLMNavEntity children;
  EXPECT_EQ(AsNavReference(door)->ListChildren(children, NUQPLMCoreType::RepInstance), S_OK);
  EXPECT_EQ(AsNavReference(door)->ListChildren(children, std::span<const NUQPLMCoreType>()), S_OK);
  EXPECT_THAT(children, ElementsAre(doorShape, doorBolt, doorShape));

  NUQNavReferenceSR father;
  EXPECT_EQ(AsNavRepInstance(doorShape)->GetFather(father.Out()), S_OK);
  EXPECT_EQ(father, door);
}

TEST_F(StructureNavigation, TellsTheCoreTypeAndThePublicAttributes) {
  const Object paint = Entity(NUQTypeName::kContinuousQuantityInstance, "Paint", car, Reference("Red"));
  const std::pair<Object, int> cases[] = {{car, 0}, {leftDoor, 1}, {paint, 1}, {doorShape, 3}};
  for (const auto& [object, expected] : cases) {
    auto type = NUQPLMCoreType::Extension;
    EXPECT_EQ(AsNavEntity(object)->GetPLMCoreType(type), S_OK);
    EXPECT_EQ(static_cast<int>(type), expected) << NameOf(object);
  }

  NUQListValNUQIHyxParm_var attributes;
  ASSERT_EQ(AsNavEntity(leftDoor)->GetPublicAttributes(attributes), S_OK);
  ASSERT_EQ(attributes.Size(), 1);
  EXPECT_EQ(attributes[1]->Name(), NUQAttr::kExternalId);
  EXPECT_EQ(attributes[1]->AsString(), "Left");
}

TEST_F(StructureNavigation, AReferenceIsItsOwnRootAndAnInstanceHangsUnderItsFather) {
  const NUQIPrdObject_var reference = door;
  EXPECT_TRUE(reference->IsReference() && reference->IsRoot());
  EXPECT_EQ(reference->FatherProduct(), nullptr);
  EXPECT_EQ(reference->RootFather(), door);
  EXPECT_EQ(reference->ReferenceObject(), door);

  const NUQIPrdObject_var instance = doorBolt;
  EXPECT_FALSE(instance->IsReference() || instance->IsRoot());
  EXPECT_EQ(instance->FatherProduct(), door);
  EXPECT_EQ(instance->RootFather(), door);
  EXPECT_TRUE(instance->IsAnInstanceOf(As<NUQIPrdObject>(bolt).Get()));
  EXPECT_FALSE(instance->IsAnInstanceOf(reference.Get()));

  Object found;
  EXPECT_EQ(instance->GetReferenceObject(found.Out(), NUQIPLMNavInstance::ClassId()), E_NOINTERFACE);
  EXPECT_EQ(instance->FindInstance(As<NUQIPrdObject>(car).Get(), found.Out(), CLSID_NUQBaseUnknown), S_OK);
  EXPECT_EQ(found, carBolt);
}

TEST_F(StructureNavigation, FindsTheInstancesUnderAContextAtAnyDepth) {
  Instance("Spare", Reference("Shelf"), bolt);
  const auto within = [&](const Object& context) {
    return Yielded([&](NUQIPrdIterator*& iterator) {
      return As<NUQIPrdObject>(bolt)->GetAllInstancesInContexts({context}, iterator, CLSID_NUQBaseUnknown);
    });
  };
  EXPECT_THAT(within(car), ElementsAre("DoorBolt", "CarBolt"));
  EXPECT_THAT(within(door), ElementsAre("DoorBolt"));
}

TEST_F(StructureNavigation, FailsCleanlyOnWhatIsDeletedOrUnloaded) {
  ASSERT_EQ(NUQPLMLifeCycle::Unload(bolt.Get()), S_OK);
  EXPECT_EQ(FatherOf(carBolt), car);
  EXPECT_EQ(ReferenceOf(carBolt), nullptr);
  NUQListPtrNUQIPLMNavInstance instances;
  EXPECT_EQ(AsNavReference(bolt)->ListInstances(instances), E_FAIL);

  Objects references;
  EXPECT_EQ(As<NUQIPrdProductChildren>(car)->GetAllChildrenReferences(references), S_OK);
  EXPECT_THAT(references, ElementsAre(door));

  ASSERT_EQ(TryDelete(leftDoor), S_OK);
  EXPECT_EQ(FatherProductOf(leftDoor), nullptr);
  EXPECT_FALSE(As<NUQIPrdInstance>(leftDoor)->IsFirstInstance());
  EXPECT_TRUE(As<NUQIPrdInstance>(rightDoor)->IsFirstInstance());
  EXPECT_EQ(As<NUQIPrdProductChildren>(leftDoor)->GetAllChildrenReferences(references), E_FAIL);
}

TEST_F(StructureNavigation, ListsEachDescendantOnceHoweverOftenItIsShared) {
  Objects references;
  Objects instances;
  EXPECT_EQ(As<NUQIPrdProductChildren>(car)->GetAllChildrenReferences(references), S_OK);
  EXPECT_EQ(As<NUQIPrdProductChildren>(car)->GetAllChildrenFirstInstances(instances), S_OK);
  EXPECT_THAT(references, ElementsAre(door, bolt));
  EXPECT_THAT(instances, UnorderedElementsAre(leftDoor, rightDoor, carBolt, doorBolt));

  instances.RemoveAll();
  EXPECT_EQ(As<NUQIPrdProductChildren>(Levels(41, 2).First())->GetAllChildrenFirstInstances(instances), S_OK);
  EXPECT_EQ(instances.Size(), 80);
}

TEST_F(StructureNavigation, LeadsToTheOccurrencesOfTheTreesThatExist) {
  NUQListPtrNUQIPLMNavOccurrence occurrences;
  EXPECT_EQ(AsNavReference(bolt)->ListRelatedOccurrences(nullptr, occurrences), S_OK);
  EXPECT_THAT(occurrences, IsEmpty());

  NUQOccurrence& root = NUQOccurrence::CreateRoot(NUQEntity::Of(car.Get()));
  EXPECT_EQ(AsNavReference(bolt)->ListRelatedOccurrences(nullptr, occurrences), S_OK);
  EXPECT_EQ(occurrences.Size(), 3);
  NUQIPrdIterator_var visualized;
  ASSERT_EQ(As<NUQIPrdInstance>(bolt)->GetAllVisualizedInstances(visualized.Out(), CLSID_NUQBaseUnknown), S_OK);
  EXPECT_THAT(visualized->TakeRest(), testing::ElementsAreArray(occurrences));

  const NUQIPLMNavOccurrence_var top = &root;
  NUQIPLMNavOccurrence_var right;
  EXPECT_EQ(AsNavInstance(doorBolt)->GetFirstLevelOccurrence(top.Get(), right.Out()), E_FAIL);
  ASSERT_EQ(AsNavInstance(rightDoor)->GetFirstLevelOccurrence(top.Get(), right.Out()), S_OK);
  NUQListPtrNUQIPLMNavOccurrence underRight;
  EXPECT_EQ(AsNavInstance(doorBolt)->ListRelatedOccurrences(right.Get(), underRight), S_OK);
  EXPECT_THAT(underRight, ElementsAre(occurrences[2]));

  NUQListPtrNUQIPLMNavRepOccurrence shapes;
  EXPECT_EQ(AsNavRepInstance(doorShape)->ListRelatedRepOccurrences(car.Get(), shapes), S_OK);
  EXPECT_EQ(shapes.Size(), 2);
}

TEST_F(StructureNavigation, TheSelectionPathOfAReferenceHoldsOnlyIt) {
  const auto path = NUQOmxSR<NUQPathElement>::Adopt(As<NUQIPathAccess>(door)->GetPathElement());
  EXPECT_THAT(path->Elements(), ElementsAre(door));
  EXPECT_EQ(path->CurrentElement(), door);
}

TEST_F(StructureNavigation, SplitsAPathAfterWhatMovesAsOne) {
  const Object parked = Instance("Parked", Reference("Garage"), car);
  const NUQIOverloadableOccurrence_var splitter = parked;
  NUQListPtrNUQBaseUnknown head{shape};
  NUQListPtrNUQBaseUnknown rest;

  EXPECT_EQ(splitter->SplitOverloadablePath({}, head, rest), E_FAIL);
  EXPECT_EQ(splitter->SplitOverloadablePath({shape}, head, rest), E_FAIL);
  EXPECT_EQ(splitter->SplitOverloadablePath({parked, leftDoor, nullptr}, head, rest), E_FAIL);
  EXPECT_EQ(splitter->SplitOverloadablePath({car, leftDoor}, head, rest), E_FAIL);
  EXPECT_EQ(splitter->SplitOverloadablePath({car}, head, rest), E_FAIL);

  ASSERT_EQ(NUQGetRepositionableFactory()->SetRepositionable({leftDoor}), S_OK);
  EXPECT_EQ(splitter->SplitOverloadablePath({parked, leftDoor, doorBolt}, head, rest), S_OK);
  EXPECT_THAT(head, ElementsAre(shape, parked, leftDoor));
  EXPECT_THAT(rest, ElementsAre(doorBolt));
}

TEST_F(Iterators, YieldAReferenceThenItsInstancesThenFail) {
  const NUQIPrdObject_var reference = bolt;
  NUQIPrdIterator_var iterator;
  ASSERT_EQ(reference->GetInstances(iterator.Out(), NUQIPrdObject::ClassId()), S_OK);
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(bolt, doorBolt, carBolt));

  Object last = carBolt;
  EXPECT_EQ(iterator->Next(last), E_INVALIDARG);
  EXPECT_EQ(last, carBolt);
  NUQIPrdIterator* occupied = iterator.Get();
  EXPECT_EQ(reference->GetInstances(occupied, CLSID_NUQBaseUnknown), E_INVALIDARG);
  EXPECT_EQ(occupied, iterator.Get());
}

TEST_F(Iterators, ListChildrenAtTheFirstStepAndPassOverOneThatHasGone) {
  const auto iterator = NUQMake<NUQPrdComponentIterator2>(car, NUQPLMCoreType::Instance, NUQIPLMNavInstance::ClassId());
  const Object early = Instance("Early", car, bolt);
  Object child;
  ASSERT_EQ(iterator->Next(child), S_OK);
  Instance("Late", car, bolt);
  ASSERT_EQ(TryDelete(rightDoor), S_OK);

  EXPECT_EQ(iterator->Next(child), E_FAIL);
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(carBolt, early));
  EXPECT_EQ(iterator->Next(child), E_INVALIDARG);
}

TEST_F(Iterators, ListAfreshAfterAListingThatFailedHalfWay) {
  NUQPLMType::Declare({.name = "HalfFailingReference", .base = NUQTypeName::kReference, .hasOwnLateType = true});
  HalfFailingListing::source = car;
  const Object foreign = Reference("Foreign", "HalfFailingReference");
  const auto iterator =
      NUQMake<NUQPrdComponentIterator2>(foreign, NUQPLMCoreType::Instance, NUQIPLMNavInstance::ClassId());

  Object child;
  EXPECT_EQ(iterator->Next(child), E_INVALIDARG);
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(leftDoor, rightDoor, carBolt));
}

TEST_F(Iterators, YieldNothingWhereThereIsNothingToList) {
  for (const Object& object : {bolt, leftDoor, Object()}) {
    Object child;
    EXPECT_EQ(NUQMake<NUQPrdComponentIterator2>(object, NUQPLMCoreType::Instance, CLSID_NUQBaseUnknown)->Next(child),
              E_INVALIDARG);
  }
}

TEST_F(ReferenceAsInstance, IsShownButIsNoFirstInstanceAndDoesNotMove) {
  const NUQIPrdInstance_var reference = car;
  Object product;
  EXPECT_TRUE(reference->IsVisualized());
  EXPECT_FALSE(reference->IsFirstInstance());
  EXPECT_EQ(reference->GetFirstInstance(product.Out(), CLSID_NUQBaseUnknown), E_FAIL);

  const NUQTrace trace("NUQPrdOnPCCTrace");
  testing::internal::CaptureStderr();
  EXPECT_EQ(reference->GetBlockProduct(product.Out(), CLSID_NUQBaseUnknown), E_NOTIMPL);
  trace.SetActive(true);
  EXPECT_EQ(reference->GetMovableProduct(product.Out(), CLSID_NUQBaseUnknown), E_NOTIMPL);
  trace.SetActive(false);
  const std::string rule = " " + std::string(44, '$') + "\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            rule + " $$$ NUQEPrdRefPrdInstance::GetMovableProduct NOT YET IMPLEMENTED\n" + rule);
}
