// The dictionary of the built library, as an application finds it.

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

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

// The fixture instantiates each of these, and the count of fill functions adds one for each. A
// class that becomes creatable by name must be added here, or that count no longer matches.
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

// Looks up the symbol made of prefix, interface and implementation, such as
// "CreateTIENUQIHingeNUQEHinge", among the globally visible ones. Comparing addresses makes sure
// that the symbol is this binding's own entry and not merely one of that name.
bool HasEntry(std::string_view prefix, const NUQMetaClass::Binding& binding) {
  const std::string name = std::string(prefix) + binding.interface->IsA() + binding.implementation->IsA();
  return dlsym(RTLD_DEFAULT, name.c_str()) == reinterpret_cast<void*>(binding.entry);
}

/// Whether the class is the object's own, or extends its late type.
bool Serves(const NUQMetaClass& implementation, const Object& object) {
  const NUQMetaClass& lateType = *object.GetImpl()->GetMetaObject();
  // A plain class also serves objects of derived classes. The other kinds must name the late type
  // itself in their list: a type derived from a listed one does not count.
  if (implementation.GetKind() == ClassKind::Plain) return lateType.IsAKindOf(implementation.IsA());
  const auto& extended = implementation.GetExtendedTypes();
  return std::find(extended.begin(), extended.end(), &lateType) != extended.end();
}

/// What the dictionary says of one class of the module, or of one of its interfaces, in the form of a line of the list.
struct Registration {
  std::string kind;
  // Compared in order, so the list must name the late types in the same sequence as the
  // dictionary.
  std::vector<std::string> lateTypes;
  /// Each interface with "BOA" or "TIE", in the order of their names.
  std::set<std::pair<std::string, std::string>> interfaces;

  bool operator==(const Registration&) const = default;
};
using Registrations = std::map<std::string, Registration>;

// None leaves the switch and reaches the return at the end, as would a value outside the
// enumeration.
std::string KindName(ClassKind kind) {
  switch (kind) {
    case ClassKind::None:
      break;
    case ClassKind::Plain:
      return "Plain";
    case ClassKind::Stateful:
      return "Stateful";
    case ClassKind::Forwarded:
      return "Forwarded";
    case ClassKind::Stateless:
      return "Stateless";
  }
  return "None";
}

/// The module's classes and interfaces as the loaded dictionary holds them.
Registrations Loaded() {
  const NUQFillDictionary::Contents contents = NUQFillDictionary::ListContents("Varnholt");
  Registrations loaded;
  for (const NUQMetaClass* meta : contents.classes) {
    // Creates the line even for a class that has neither late types nor bindings, so it too must
    // appear in the list.
    Registration& line = loaded[meta->IsA()];
    line.kind = KindName(meta->GetKind());
    for (const NUQMetaClass* lateType : meta->GetExtendedTypes()) line.lateTypes.emplace_back(lateType->IsA());
  }
  for (const NUQMetaClass* meta : contents.interfaces) loaded[meta->IsA()].kind = "Interface";
  for (const NUQMetaClass::Binding& binding : contents.bindings) {
    // An entry reachable under the "CreateTIE" name makes the binding a TIE; everything else is
    // taken for a BOA.
    loaded[binding.implementation->IsA()].interfaces.emplace(binding.interface->IsA(),
                                                             HasEntry("CreateTIE", binding) ? "TIE" : "BOA");
  }
  return loaded;
}

/// The list beside this test: a line for each class, "Class Kind LateType... | Interface BOA Interface TIE ...", and
/// for each interface of the module, "Interface Interface". Blank lines and those that start with '#' say nothing.
Registrations Listed() {
  std::ifstream file(VARNHOLT_DICTIONARY_LIST);
  // The check does not stop the function. With an unreadable file the list stays empty, and each
  // registered class is then also reported as having no line.
  EXPECT_TRUE(file) << "cannot read " << VARNHOLT_DICTIONARY_LIST;
  Registrations listed;
  for (std::string text; std::getline(file, text);) {
    if (text.empty() || text.starts_with('#')) continue;
    // Without a bar, find gives npos and the minimum turns it into the length of the text, so the
    // whole line is the description. "NUQEDoor Stateless PCCMemWEQReference | NUQIDoor BOA" splits
    // into a name, a kind and one late type on the left and one pair on the right.
    const std::size_t bar = std::min(text.find('|'), text.size());
    std::istringstream described(text.substr(0, bar));
    std::string name;
    Registration line;
    described >> name >> line.kind;
    for (std::string lateType; described >> lateType;) line.lateTypes.push_back(lateType);
    std::istringstream bound(bar < text.size() ? text.substr(bar + 1) : "");
    // Reads words in pairs; an interface at the end without its "BOA" or "TIE" is dropped and
    // later shows up as a difference.
    for (std::string interface, how; bound >> interface >> how;) line.interfaces.emplace(interface, how);
    // emplace keeps the first of two lines for a class, so the second is reported here and
    // otherwise ignored.
    EXPECT_TRUE(listed.emplace(name, line).second) << name << " has two lines in the list";
  }
  return listed;
}

// The quotes keep an empty list visible in a message, as "".
std::string Spelt(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return '"' + text + '"';
}

std::string Spelt(const std::set<std::pair<std::string, std::string>>& interfaces) {
  std::vector<std::string> names;
  for (const auto& [interface, how] : interfaces) names.push_back(interface + " " + how);
  return Spelt(names);
}

/// A sentence for each class that the dictionary and the list see differently, naming the class and what differs.
std::vector<std::string> Differences(const Registrations& loaded, const Registrations& listed) {
  // Two passes: the first goes through the loaded classes and finds those changed or unlisted, the
  // second finds listed ones that are not loaded. Both maps are sorted by name, so the order of
  // the sentences is fixed and tests can compare it.
  std::vector<std::string> differences;
  for (const auto& [name, line] : loaded) {
    const auto found = listed.find(name);
    if (found == listed.end()) {
      differences.push_back(name + " is registered but has no line in the list");
      continue;
    }
    const Registration& expected = found->second;
    // The three checks are independent, so one class can yield up to three sentences.
    if (line.kind != expected.kind) {
      differences.push_back(name + " is of kind " + line.kind + ", the list says " + expected.kind);
    }
    if (line.lateTypes != expected.lateTypes) {
      differences.push_back(name + " extends " + Spelt(line.lateTypes) + ", the list says " +
                            Spelt(expected.lateTypes));
    }
    if (line.interfaces != expected.interfaces) {
      differences.push_back(name + " binds " + Spelt(line.interfaces) + ", the list says " +
                            Spelt(expected.interfaces));
    }
  }
  for (const auto& [name, line] : listed) {
    if (!loaded.contains(name)) differences.push_back(name + " has a line in the list but is not registered");
  }
  return differences;
}

std::size_t CountBindings(const Registrations& registrations) {
  std::size_t count = 0;
  // Interface lines have an empty set and add nothing.
  for (const auto& [name, line] : registrations) count += line.interfaces.size();
  return count;
}

/// Holds one object of every late type and plain class that the host can make.
class Dictionary : public LinkableTest {
 protected:
  Dictionary() {
    // A name that cannot be instantiated leaves a null in the collection, which the first test
    // reports.
    for (const char* name : kCreatedByName) objects.Append(NUQInstantiateComponent<NUQBaseUnknown>(name));
    AddEntities();
    AddApplicationObjects();
    AddTargets();
    AddIterators();
  }

  void AddEntities() {
    // These references are also needed below as the targets of their instances, so they are made
    // first and shared.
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
    // Each extension type needs an object to sit on; all of them go on the same seat.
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
    // Targets can be had only from their factories, which are created by name here once more.
    const auto graphics = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
    const auto positions = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
    objects.AppendAll(Objects{graphics->MakePGPTarget(NUQNavReferenceSR(car)),
                              positions->MakePMRTarget({door1, handle1}),
                              positions->MakePMRRepositionable(*As<NUQIPLMNavInstance>(door1))});
  }

  void AddIterators() {
    // The statuses are dropped because the null check in the first test covers failures: an
    // iterator that was not made stays null and is appended as such.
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

  // Nulls are kept on purpose. One test demands that there are none, the other skips them so that
  // it can still try the rest.
  Objects objects;
};

TEST_F(Dictionary, HoldsTheWholeModule) {
  // Comes first, as a missing object would otherwise show only as a class without an object in the
  // binding test.
  EXPECT_THAT(objects, testing::Each(testing::Ne(nullptr)));
  const Registrations listed = Listed();
  EXPECT_THAT(Differences(Loaded(), listed), IsEmpty());

  const auto interfaces =
      std::count_if(listed.begin(), listed.end(), [](const auto& entry) { return entry.second.kind == "Interface"; });
  // The module has one fill function for each binding, each interface and each class creatable by
  // name. A list with 2 bindings and 1 interface would need 3 plus the 14 names, 17 in all.
  // Classes themselves add none.
  EXPECT_EQ(NUQOMModule::Find("Varnholt")->FillFunctions().size(),
            CountBindings(listed) + interfaces + kCreatedByName.size());
}

// Works on a small hand-made list, without the fixture or the library's own dictionary, to fix the
// wording and order of the messages.
TEST(DictionaryList, NamesEachClassThatDiffersAndWhatDiffers) {
  const Registrations listed = {{"NUQEDoor", {"Stateless", {"PCCMemWEQReference"}, {{"NUQIDoor", "BOA"}}}},
                                {"NUQIDoor", {"Interface", {}, {}}},
                                {"NUQEHinge", {"Stateful", {"PCCMemWEQInstance"}, {{"NUQIHinge", "TIE"}}}}};
  Registrations loaded = listed;
  // The misspelt late type is intended: the message must show both spellings side by side.
  loaded["NUQEDoor"].lateTypes = {"PCCMemWEQRefernce"};
  loaded["NUQEHinge"].kind = "Stateless";
  // The hinge now differs in kind and in interfaces, and so gives two sentences. The added
  // interface sorts before "NUQIHinge" in the message.
  loaded["NUQEHinge"].interfaces.emplace("NUQIDoor", "BOA");
  loaded["NUQEKnob"] = {"Stateless", {"PCCMemWEQReference"}, {}};
  // Leaves the interface in the list only. Its sentence comes last, from the second pass.
  loaded.erase("NUQIDoor");

  EXPECT_THAT(Differences(loaded, listed),
              ElementsAre(R"(NUQEDoor extends "PCCMemWEQRefernce", the list says "PCCMemWEQReference")",
                          "NUQEHinge is of kind Stateless, the list says Stateful",
                          R"(NUQEHinge binds "NUQIDoor BOA NUQIHinge TIE", the list says "NUQIHinge TIE")",
                          "NUQEKnob is registered but has no line in the list",
                          "NUQIDoor has a line in the list but is not registered"));
}

TEST_F(Dictionary, EveryBindingIsAnsweredByItsOwnClassOnARealObject) {
  std::set<std::string> withoutObject;
  // Tries every binding on every object that its class serves, not just on the first, since each
  // late type may find its own answer.
  for (const NUQMetaClass::Binding& binding : NUQFillDictionary::ListContents("Varnholt").bindings) {
    const NUQMetaClass& implementation = *binding.implementation;
    bool isTried = false;
    for (const Object& object : objects) {
      if (!object || !Serves(implementation, object)) continue;
      SCOPED_TRACE(std::string(binding.interface->IsA()) + " on " + object.GetImpl()->IsA());
      isTried = true;

      Object answer;
      // An ASSERT, because the lines below dereference the answer.
      ASSERT_EQ(object->QueryInterface(binding.iid, answer.Out()), S_OK);
      // The answer may be an extension or a TIE with a class of its own, yet it must count as the
      // same object.
      EXPECT_EQ(answer, object);
      // For a TIE binding the answering class is the TIE, named for example
      // "TIENUQIHingeNUQEHinge"; for a BOA it is the implementation. Another class answering for
      // the same interface is caught here.
      const std::string tie = std::string("TIE") + binding.interface->IsA() + implementation.IsA();
      EXPECT_TRUE(answer->GetMetaObject()->IsAKindOf(HasEntry("CreateTIE", binding) ? tie : implementation.IsA()))
          << "answered by " << answer->IsA();
    }
    // Collects classes whose bindings were never exercised. A new class with bindings needs an
    // object in the fixture, or the exact, sorted list below no longer matches.
    if (!isTried) withoutObject.insert(implementation.IsA());
  }
  // A name server is reached only from inside the module, the host has no immersive objects, and the last is a base.
  EXPECT_THAT(withoutObject,
              ElementsAre("NUQBasicNameServer", "NUQENavigationMovableProduct", "NUQPrdInstancesIterator2"));
}

}  // namespace
