/*
 * Tests how a representation is qualified, how a profile keeps its ordered essential and
 * prioritized qualifications, and how knowledge delegates create both. Results are checked twice
 * over: through the public interfaces, and by counting the stored relations and business objects,
 * which shows leftovers the interfaces would hide. Handles kept from earlier calls reveal whether
 * a qualification was reused or deleted.
 */
#include "AssemblyTest.h"
#include "NUQEntity.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIDelegateInstanciation.h"
#include "NUQIPrdMultiRepQualificationProfile.h"
#include "NUQIPrdMultiRepQualificationSpec.h"
#include "NUQInstantiateComponent.h"

namespace {

using namespace NUQTypeName;
using testing::StartsWith;

// Stands for any representation. A new profile starts with it as its one essential entry, while on
// a representation it means having no qualification.
constexpr std::string_view kAll = kQualificationAllRep;

class Qualification : public AssemblyTest {
 protected:
  // VeryLight derives from Light so that the tests can ask for a type and find its subtype. The
  // members below are initialised before this body runs, so their initialisers must not use these
  // types.
  Qualification() {
    for (const char* type : {"Exact", "Light", "Drawing"}) {
      NUQPLMType::Declare({.name = type, .base = kQualificationRelation});
    }
    NUQPLMType::Declare({.name = "VeryLight", .base = "Light"});
  }

  static std::vector<std::string> Types(const NUQQualifications& qualifications) {
    std::vector<std::string> types;
    for (const auto& qualification : qualifications) types.push_back(qualification->GetQualificationTypeName().Utf8());
    return types;
  }

  // Reads the stored children instead of asking the profile, so an entity that was created and
  // then abandoned is counted too.
  static NUQEntity::Range Composed(const Object& composer) {
    return NUQEntity::From(composer.Get())->Children(NUQPLMCoreType::BusinessObject);
  }

  static std::string StoredName(const Object& object) {
    return std::string(NUQEntity::From(object.Get())->Text(NUQAttr::kName));
  }

  std::vector<std::string> Essential() const { return Types(profile->ListEssentialQualifications()); }
  // Counts stored relations, so a replaced qualification that was not deleted would show up as a
  // second one.
  int RelationsOfShape() const { return NUQEntity::From(shape.Get())->Children(NUQPLMCoreType::Relation).Size(); }

  const Object shape = Reference("Shape", k3DShape);
  // Another interface on the same shape. It must be declared after it, since members are
  // initialised in order of declaration.
  const NUQHandle<NUQIPrdMultiRepQualificationSpec> spec = shape;
  const NUQQualificationProfileSR profile =
      NUQInstantiateComponent<NUQIPrdMultiRepQualificationProfileFactory>("NUQEPrdMRepQualificationProfileFactory")
          ->CreateQualificationProfile();
};

TEST_F(Qualification, ARepresentationKeepsExactlyOne) {
  const NUQQualificationSR exact = spec->SetQualification("Exact");
  // Asking for the type already set returns the existing qualification. A different type replaces
  // it, which leaves the old handle null.
  EXPECT_EQ(spec->SetQualification("Exact"), exact);

  const NUQQualificationSR light = spec->SetQualification("Light");
  EXPECT_TRUE(exact->IsNull());
  // An unknown name, types that are no qualification and an empty name are refused before the
  // current qualification is touched: Light survives them.
  for (const char* wrongType : {"NoSuchType", "PositioningArch", "WEQReference", ""}) {
    EXPECT_FALSE(spec->SetQualification(wrongType)) << wrongType;
  }
  EXPECT_EQ(spec->GetQualification(), light);
  EXPECT_EQ(light->GetQualificationTypeName(), "Light");
  EXPECT_EQ(RelationsOfShape(), 1);

  spec->RemoveQualification();
  EXPECT_EQ(RelationsOfShape(), 0);
}

TEST_F(Qualification, AnyRepresentationMeansUnqualified) {
  spec->SetQualification("Exact");
  // Nothing is returned here either, but unlike a wrong type this does remove the current
  // qualification.
  EXPECT_FALSE(spec->SetQualification(kAll));
  EXPECT_EQ(RelationsOfShape(), 0);
}

TEST_F(Qualification, AProfileKeepsItsEntriesInOrder) {
  EXPECT_THAT(StoredName(profile), StartsWith("Profile_"));
  EXPECT_THAT(Essential(), ElementsAre(kAll));

  // Positions start at 1. The list grows from the initial entry to that entry and Exact, then
  // VeryLight goes in front of both, and Drawing replaces the initial entry, now at position 2.
  profile->GetOrCreateEssentialQualification("Exact");
  const NUQQualificationSR veryLight = profile->InsertEssentialQualificationAt(1, "VeryLight");
  profile->ReplaceEssentialQualificationAt(2, "Drawing");
  EXPECT_THAT(Essential(), ElementsAre("VeryLight", "Drawing", "Exact"));

  // A subtype stands for the type, wherever it is asked to go.
  EXPECT_EQ(profile->GetOrCreateEssentialQualification("Light"), veryLight);
  // The subtype is found before the position is looked at, so 99 does no harm here, and in the
  // next call Exact stays at position 3.
  EXPECT_EQ(profile->InsertEssentialQualificationAt(99, "Light"), veryLight);
  EXPECT_EQ(profile->ReplaceEssentialQualificationAt(3, "Light"), veryLight);
  EXPECT_THAT(Essential(), ElementsAre("VeryLight", "Drawing", "Exact"));
}

TEST_F(Qualification, ABadPositionOrTypeLeavesNoTrace) {
  // With one entry, an insert can go to position 1 or 2 and a replacement to position 1. Zero is
  // outside both ranges.
  EXPECT_FALSE(profile->InsertEssentialQualificationAt(0, "Exact"));
  EXPECT_FALSE(profile->InsertEssentialQualificationAt(3, "Exact"));
  EXPECT_FALSE(profile->ReplaceEssentialQualificationAt(2, "Exact"));
  EXPECT_FALSE(profile->ReplaceEssentialQualificationAt(1, "NoSuchType"));
  EXPECT_FALSE(profile->GetOrCreateEssentialQualification(kPositioningArch));

  EXPECT_THAT(Essential(), ElementsAre(kAll));
  // The profile's first child is its essential profile. One entity below it means that the refused
  // calls left no unlisted qualification behind.
  EXPECT_EQ(Composed(Composed(profile).First()).Size(), 1);
}

TEST_F(Qualification, ThePrioritizedProfileLivesFromItsFirstEntryToAReset) {
  // Neither a failed replacement nor clearing an absent list may create the prioritized profile.
  // The single stored child is the essential one.
  EXPECT_FALSE(profile->ReplacePrioritizedQualificationAt(1, "Exact"));
  profile->RemoveAllPrioritizedQualifications();
  EXPECT_FALSE(profile->HasPrioritizedQualifications());
  EXPECT_EQ(Composed(profile).Size(), 1);

  const NUQQualificationSR exact = profile->GetOrCreatePrioritizedQualification("Exact");
  profile->GetOrCreateEssentialQualification("Drawing");
  EXPECT_TRUE(profile->HasPrioritizedQualifications());
  // Reset deletes the prioritized profile with its entries and takes the essential list back to
  // its initial entry, dropping Drawing.
  profile->Reset();
  EXPECT_TRUE(exact->IsNull());
  EXPECT_EQ(Composed(profile).Size(), 1);
  EXPECT_THAT(Essential(), ElementsAre(kAll));

  // Inserting at position 1 creates the prioritized profile anew, so a reset does not bar later
  // use.
  profile->InsertPrioritizedQualificationAt(1, "Light");
  EXPECT_THAT(Types(profile->ListPrioritizedQualifications()), ElementsAre("Light"));
}

TEST_F(Qualification, WhatIsDeletedTakesNone) {
  const NUQQualificationSR exact = spec->SetQualification("Exact");
  const NUQQualificationSR light = profile->GetOrCreatePrioritizedQualification("Light");
  ASSERT_EQ(TryDelete(shape), S_OK);
  ASSERT_EQ(TryDelete(profile), S_OK);
  EXPECT_TRUE(exact->IsNull());
  EXPECT_TRUE(light->IsNull());

  // The interfaces outlive the deleted objects, and calls on them must come back empty-handed.
  // Reset in particular must not give a deleted profile its initial entry back.
  EXPECT_FALSE(spec->SetQualification("Light"));
  EXPECT_FALSE(profile->GetOrCreatePrioritizedQualification("Exact"));
  profile->Reset();
  EXPECT_FALSE(profile->HasEssentialQualifications());
}

TEST_F(Qualification, AProfileWithTwoEssentialProfilesHasNone) {
  // The inner call creates a second essential profile and the outer one links it to the profile.
  // With two candidates neither is chosen, so reads and writes both find none.
  Entity(kProfileToSpecializedProfile, "", profile, Entity(kEssentialProfile, "", profile));
  EXPECT_FALSE(profile->HasEssentialQualifications());
  EXPECT_FALSE(profile->GetOrCreateEssentialQualification("Exact"));
}

TEST_F(Qualification, KnowledgeQualifiesARepresentationOnce) {
  const auto delegate =
      NUQInstantiateComponent<NUQIDelegateInstanciation>("NUQEPrdMRepQualificationForDelegateInstanciation");
  NUQIHyxObject_var made;
  // A reference that is no shape cannot be qualified, and the type for any representation leaves
  // nothing to create.
  EXPECT_EQ(delegate->Instanciate(Reference("Frame"), nullptr, "Exact", made, nullptr), E_FAIL);
  EXPECT_EQ(delegate->Instanciate(shape, nullptr, kAll, made, nullptr), E_FAIL);

  ASSERT_EQ(delegate->Instanciate(shape, nullptr, "Exact", made, nullptr), S_OK);
  // Stricter than SetQualification, which would replace Exact by Light: the delegate refuses a
  // second qualification and keeps the first.
  EXPECT_EQ(delegate->Instanciate(shape, nullptr, "Light", made, nullptr), E_FAIL);
  EXPECT_EQ(spec->GetQualification(), made);
  EXPECT_EQ(RelationsOfShape(), 1);

  EXPECT_EQ(delegate->SuppressObject(made), S_OK);
  EXPECT_EQ(RelationsOfShape(), 0);
  // The handle still exists, but its object is gone, so suppressing it again is an invalid
  // argument and not a success.
  EXPECT_EQ(delegate->SuppressObject(made), E_INVALIDARG);
}

TEST_F(Qualification, KnowledgeMakesAProfileWithTheValuesOfItsProxy) {
  const NUQIInstance_var proxy =
      NUQHyxPLMCoreServices::CreateProxy(NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(kQualificationProfile));
  // The name must be on the proxy before the delegate runs, as the new profile takes its values
  // from there. Otherwise it would not be called Review.
  EXPECT_EQ(proxy->SetValue(NUQAttr::kName, NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString("", "Review")),
            S_OK);
  const NUQInstanciationContext context(proxy);

  NUQIHyxObject_var made;
  ASSERT_EQ(
      NUQInstantiateComponent<NUQIDelegateInstanciation>("NUQEPrdMRepQualificationProfileForDelegateInstanciation")
          ->Instanciate(nullptr, nullptr, "", made, &context),
      S_OK);
  EXPECT_EQ(StoredName(made), "Review");
  // A profile made this way also gets its essential part, like one from the factory.
  EXPECT_TRUE(As<NUQIPrdMultiRepQualificationProfile>(made)->HasEssentialQualifications());
}

}  // namespace
