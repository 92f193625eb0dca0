// The dictionary of the built library, as an application finds it.

#include <dlfcn.h>

#include <set>

#include "LinkableTest.h"
#include "NUQCtxSnapshot.h"
#include "NUQDocument.h"
#include "NUQFillDictionary.h"
#include "NUQIPLMPorts.h"
#include "NUQIPLMPrivAssemblyConnections.h"
#include "NUQIPLMPrivAssemblyConnectionsDisciplines.h"
#include "NUQIPLMPrivateRepresentations.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQOMModule.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPrdUFOClientCorePath.h"
#include "NUQPsiPLMFactory.h"
#include "NUQSession.h"

namespace {

using namespace NUQTypeName;

constexpr std::array kCreatedByName = {"PRODUCT_INIT",
                                       "NUQEPrdConnectionServices",
                                       "NUQPrdPGPTargetFactory",
                                       "NUQPrdPMRTargetFactory",
                                       "NUQPrdPositioningSpecServicesFactory",
                                       "NUQPrdPositionServices",
                                       "NUQEPrdRepresentationFactory",
                                       "NUQEPrdMRepQualificationForDelegateInstanciation",
                                       "NUQEPrdMRepQualificationProfileFactory",
                                       "NUQEPrdMRepQualificationProfileForDelegateInstanciation",
                                       "PLMProductRepFactoryImpl",
                                       "NUQPrdLOFactory",
                                       "NUQPackagePrdFunctionsLibrary",
                                       "NUQPackagePrdTypesLibrary"};

bool HasEntry(std::string_view prefix, const NUQMetaClass::Binding& binding) {
  const std::string name = std::string(prefix) + binding.interface->IsA() + binding.implementation->IsA();
  return dlsym(RTLD_DEFAULT, name.c_str()) == reinterpret_cast<void*>(binding.entry);
}

/// Whether the class is the object's own, or extends its late type.
bool Serves(const NUQMetaClass& implementation, const Object& object) {
  const NUQMetaClass& lateType = *object.GetImpl()->GetMetaObject();
  if (implementation.GetKind() == ClassKind::Plain) return lateType.IsAKindOf(implementation.IsA());
  const auto& extended = implementation.GetExtendedTypes();
  return std::find(extended.begin(), extended.end(), &lateType) != extended.end();
}

/// Holds one object of every late type and plain class that the host can make.
class Dictionary : public LinkableTest {
 protected:
  Dictionary() {
    for (const char* name : kCreatedByName) objects.Append(NUQInstantiateComponent<NUQBaseUnknown>(name));
    AddEntities();
    AddApplicationObjects();
    AddTargets();
    AddIterators();
  }

  void AddEntities() {
    const Object privateRep = Reference("Private", kPrivateRepReference);
    const Object assemblyRep = Reference("Assembly", kXCADAssemblyRepReference);
    objects.AppendAll(Objects{car, door1, shape, shape1, privateRep, assemblyRep,
                              Entity(kContinuousQuantityInstance, "Glue.1", car, Reference("Glue")),
                              Entity(kPrivateRepInstance, "", car, privateRep),
                              Entity(kXCADAssemblyRepInstance, "", car, assemblyRep), Entity(kPort, "Socket", car),
                              Entity(kConnection, "Weld", car), Entity(kQualificationRelation, "", shape, shape)});
    for (const auto type : {kQualificationProfile, kEssentialProfile, kPrioritizedProfile}) {
      objects.Append(Entity(type, ""));
    }
    for (const auto type : {kPMRFixedContextExtension, kLengthExtension, kAreaExtension, kVolumeExtension,
                            kMassExtension, kMassCenterExtension, kXCADExtension, kXCADRepExtension}) {
      objects.Append(Entity(type, "", seat));
    }
  }

  void AddApplicationObjects() {
    objects.AppendAll(Objects{NUQSession::Current(), NUQPsiPLMFactory::CreateFactoryObject<NUQBaseUnknown>(),
                              NUQMake<NUQDocument>("NUQDocument"), NUQMake<NUQDocument>(NUQDocument::kPartType),
                              Describe({door1}), Plo({door1}), Occurrence({door1, handle1}),
                              NUQMake<NUQCtxSnapshot>(nullptr), NUQMake<NUQPrdUFOClientCorePath>()});
  }

  void AddTargets() {
    const auto graphics = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
    const auto positions = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
    objects.AppendAll(Objects{graphics->MakePGPTarget(NUQNavReferenceSR(car)),
                              positions->MakePMRTarget({door1, handle1}),
                              positions->MakePMRRepositionable(*As<NUQIPLMNavInstance>(door1))});
  }

  void AddIterators() {
    std::array<NUQIPrdIterator_var, 6> iterators;
    // An iterator that cannot be made is null, and not tried.
    std::ignore = As<NUQIPLMProducts>(car)->Iterator(iterators[0].Out());
    std::ignore = As<NUQIPrdObject>(door)->GetInstances(iterators[1].Out(), CLSID_NUQBaseUnknown);
    std::ignore = As<NUQIPLMPrivAssemblyConnections>(car)->Iterator(iterators[2]);
    std::ignore = As<NUQIPLMPrivAssemblyConnectionsDisciplines>(car)->Iterator(iterators[3]);
    std::ignore = As<NUQIPLMPrivateRepresentations>(car)->Iterator(iterators[4].Out());
    std::ignore = As<NUQIPLMPorts>(car)->GetPortIterator(iterators[5].Out());
    objects.AppendAll(iterators);

    NUQIPLOInfoIterator_var shortcuts;
    std::ignore = factory->CreatePLOInfoIterator(Describe({door1}), shortcuts);
    objects.Append(shortcuts);
  }

  Objects objects;
};

TEST_F(Dictionary, HoldsTheWholeModule) {
  EXPECT_THAT(objects, testing::Each(testing::Ne(nullptr)));
  const NUQFillDictionary::Contents contents = NUQFillDictionary::ListContents("Varnholt");
  const auto count = [](const auto& all, auto matches) { return std::count_if(all.begin(), all.end(), matches); };

  EXPECT_EQ(count(contents.classes, [](auto* meta) { return meta->GetKind() != ClassKind::Plain; }), 159);
  EXPECT_EQ(count(contents.classes, [](auto* meta) { return meta->GetKind() == ClassKind::Plain; }), 28);
  EXPECT_EQ(count(contents.bindings, [](const auto& binding) { return HasEntry("CreateBOA", binding); }), 173);
  EXPECT_EQ(count(contents.bindings, [](const auto& binding) { return HasEntry("CreateTIE", binding); }), 50);
  EXPECT_EQ(contents.bindings.size(), 223U);
  EXPECT_EQ(contents.forwardingClasses.size(), 50U);
  EXPECT_EQ(contents.interfaces.size(), 17U);
  EXPECT_EQ(NUQOMModule::Find("Varnholt")->FillFunctions().size(), 223 + 17 + kCreatedByName.size());
}

TEST_F(Dictionary, EveryBindingIsAnsweredByItsOwnClassOnARealObject) {
  std::set<std::string> withoutObject;
  for (const NUQMetaClass::Binding& binding : NUQFillDictionary::ListContents("Varnholt").bindings) {
    const NUQMetaClass& implementation = *binding.implementation;
    bool isTried = false;
    for (const Object& object : objects) {
      if (!object || !Serves(implementation, object)) continue;
      SCOPED_TRACE(std::string(binding.interface->IsA()) + " on " + object.GetImpl()->IsA());
      isTried = true;

      Object answer;
      ASSERT_EQ(object->QueryInterface(binding.iid, answer.Out()), S_OK);
      EXPECT_EQ(answer, object);
      const std::string tie = std::string("TIE") + binding.interface->IsA() + implementation.IsA();
      EXPECT_TRUE(answer->GetMetaObject()->IsAKindOf(HasEntry("CreateTIE", binding) ? tie : implementation.IsA()))
          << "answered by " << answer->IsA();
    }
    if (!isTried) withoutObject.insert(implementation.IsA());
  }
  // A name server is reached only from inside the module, the host has no immersive objects, and the last is a base.
  EXPECT_THAT(withoutObject,
              ElementsAre("NUQBasicNameServer", "NUQENavigationMovableProduct", "NUQPrdInstancesIterator2"));
}

}  // namespace
