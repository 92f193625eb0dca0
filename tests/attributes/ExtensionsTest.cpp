/*
 * Checks how extensions are added to a reference, found and removed, and how attributes are read
 * and written through them. The fixture declares a "Logbook" extension with multi-valued
 * attributes and makes a fresh reference for each test. Tests fetch an extension from it, write
 * through the attribute interface, and then compare what is read back with the events that the
 * recorder has noted.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQIInstanceExtension.h"
#include "NUQObject.h"
#include "NUQPrdExtensionServices.h"
#include "NUQRegistration.h"
#include "PLMEPsiModelAttributesOnInstExtAdaptor.h"

using namespace NUQTypeName;
using Services = NUQPrdExtensionServices;

class LogbookAttributes final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
// The second class name puts the same adaptor on a plain NUQObject with no extension behind it,
// which a test below uses to see a write fail.
NUQ_DEFINE_EXTENSION(LogbookAttributes, ClassKind::Stateless, "PCCMemLogbook", "NoExtension");
NUQ_BIND_BOA(NUQIPsiModelAttributes, LogbookAttributes);

class Extensions : public AssemblyTest {
 protected:
  // The limit of 3 lets "a" through and refuses "too long", which has 8 characters.
  Extensions() {
    NUQPLMType::Declare({.name = "Logbook",
                         .coreType = NUQPLMCoreType::Extension,
                         .attributes = {{.name = "Codes", .isMultiValued = true, .maxLength = 3},
                                        {.name = "Days", .kind = NUQOmxAny::Kind::Date, .isMultiValued = true}}});
  }

  // Finds the extension or adds it, so repeated calls give the same object. A failure is only
  // recorded, and the test goes on with whatever the call has left in the result.
  Object Extend(std::string_view type) const {
    NUQOmxSR<NUQBaseUnknown> extension;
    EXPECT_EQ(Services::GetOrCreate(frame, type, extension), S_OK);
    return extension;
  }

  bool Carries(std::string_view type) const {
    // Starts as something other than null, so an absent extension shows only if the service sets
    // the result to null itself; absence is still S_OK.
    NUQOmxSR<NUQBaseUnknown> extension = frame;
    EXPECT_EQ(Services::TryGetExtension(frame, NUQPLMTypeH(type), extension), S_OK);
    return extension != nullptr;
  }

  // Initialised before the body of the constructor runs, so it cannot be of a type declared there.
  const Object frame = Reference("Frame");
};

TEST_F(Extensions, AreAddedFoundAndRemoved) {
  // Starts true, so the service has to write the false: kXCADExtension does not count as graphics.
  bool hasGraphics = true;
  EXPECT_EQ(Extend(kXCADExtension), Extend(kXCADExtension));
  EXPECT_EQ(Services::HasAnyPGPExt(frame, hasGraphics), S_OK);
  EXPECT_FALSE(hasGraphics);

  for (const std::string_view type : {kPGPColorExtension, kPGPPickExtension}) {
    EXPECT_EQ(Services::AddExtension(frame, type), S_OK);
    EXPECT_EQ(Services::HasAnyPGPExt(frame, hasGraphics), S_OK);
    EXPECT_TRUE(hasGraphics) << type;
    // The frame never had kPGPShowExtension; removing what is absent is no failure and does not
    // keep the other from going.
    EXPECT_EQ(Services::RemoveExtension_BULK(frame, {kPGPShowExtension, type}), S_OK);
    EXPECT_FALSE(Carries(type));
  }
  EXPECT_TRUE(Carries(kXCADExtension));
}

TEST_F(Extensions, AddedInBulkStayUpToTheFirstFailure) {
  EXPECT_EQ(Services::AddExtension_BULK(frame, {TypeNamed(kMassExtension), nullptr, TypeNamed(kAreaExtension)}),
            E_INVALIDARG);
  EXPECT_EQ(Services::AddExtension_BULK(frame, {kLengthExtension, kReference, kAreaExtension}), E_FAIL);
  // Mass comes from the first call and length from the second, each added before the entry that
  // failed. Area stands behind the failing entry both times and is not reached.
  EXPECT_TRUE(Carries(kMassExtension) && Carries(kLengthExtension));
  EXPECT_FALSE(Carries(kAreaExtension));
}

TEST_F(Extensions, AreRefusedToWhatIsNoProductObject) {
  const Object stranger = NUQMake<NUQObject>("Stranger");
  const std::vector<NUQUnicodeString> names{kMassExtension};
  // The codes differ between the services: for the same foreign object the single call answers
  // E_FAIL and the bulk calls E_INVALIDARG. An empty list is refused even for a valid frame.
  EXPECT_EQ(Services::AddExtension(nullptr, kMassExtension), E_INVALIDARG);
  EXPECT_EQ(Services::AddExtension(stranger, kMassExtension), E_FAIL);
  EXPECT_EQ(Services::AddExtension_BULK(stranger, names), E_INVALIDARG);
  EXPECT_EQ(Services::AddExtension_BULK(stranger, NUQListValNUQIType_var{TypeNamed(kMassExtension)}), E_INVALIDARG);
  EXPECT_EQ(Services::RemoveExtension_BULK(stranger, names), E_INVALIDARG);
  EXPECT_EQ(Services::RemoveExtension_BULK(frame, {}), E_INVALIDARG);
}

TEST_F(Extensions, AnnounceTheirWritesOnTheExtendedEntity) {
  const NUQIPsiModelAttributes_var center = Extend(kMassCenterExtension);
  NUQRawColldouble read{0};
  EXPECT_EQ(center->GetDoubleMva(NUQAttr::kMassCenter, read), E_FAIL);
  EXPECT_EQ(center->SetDoubleMva(NUQAttr::kMassCenter, {1, 2, 3}), S_OK);
  EXPECT_EQ(center->SetDoubleMva(NUQAttr::kMassCenter, {9}), S_OK);
  EXPECT_EQ(center->GetDoubleMva(NUQAttr::kMassCenter, read), S_OK);
  // Reading appends to the list it is given, so the 0 from the start is still there. The second
  // write has replaced 1, 2 and 3 as a whole, which leaves the single 9.
  EXPECT_THAT(read, ElementsAre(0, 9));

  // The last argument decides about the announcement: with false only the events of the two writes
  // are there, with true Reset adds a third, though the value is already gone.
  EXPECT_EQ(center->Unset(NUQAttr::kMassCenter, false), S_OK);
  EXPECT_EQ(center->IsValuated(NUQAttr::kMassCenter), S_FALSE);
  EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyAttributes, Action::ModifyAttributes));
  EXPECT_EQ(center->Reset(NUQAttr::kMassCenter, true), S_OK);
  ASSERT_EQ(recorder.events.size(), 3U);
  // The event names the extended entity, not the extension that was written.
  EXPECT_THAT(recorder.events.back().objects, ElementsAre(frame));
}

TEST_F(Extensions, KeepTheirValuesWhenAWriteIsRefused) {
  const NUQIPsiModelAttributes_var logbook = Extend("Logbook");
  ASSERT_EQ(logbook->SetStringMva("Codes", {"a", "b"}), S_OK);
  recorder.Clear();

  // "c" and "d" would fit, but one bad value refuses the whole list and none of it is stored.
  EXPECT_EQ(logbook->SetStringMva("Codes", {"c", "d", "too long"}), E_INVALIDARG);
  EXPECT_EQ(logbook->SetStringMva("Codes", {}), E_FAIL);
  EXPECT_EQ(logbook->SetStringMva("Unknown", {"c"}), E_INVALIDARG);
  EXPECT_EQ(logbook->SetStringSva("", "c"), E_INVALIDARG);
  EXPECT_EQ(As<NUQIPsiModelAttributes>(NUQMake<NUQObject>("NoExtension"))->SetStringMva("Codes", {"c"}), E_FAIL);

  NUQListValNUQUnicodeString codes;
  EXPECT_EQ(logbook->GetStringMva("Codes", codes), S_OK);
  EXPECT_THAT(codes, ElementsAre("a", "b"));
  EXPECT_THAT(recorder.events, IsEmpty());
}

TEST_F(Extensions, ReplaceOrAppendOneDate) {
  const NUQIPsiModelAttributes_var logbook = Extend("Logbook");
  // The position after the last one appends, so 1, 2 and 3 build the list; a position already in
  // use replaces its value.
  for (const int position : {1, 2, 3}) ASSERT_EQ(logbook->SetDateMva("Days", {position}, position), S_OK);
  EXPECT_EQ(logbook->SetDateMva("Days", {20}, 2), S_OK);

  std::vector<std::int64_t> days;
  NUQTime day;
  // Positions count from 1, and the first one past the end fails, which ends the loop.
  for (int position = 1; logbook->GetDateMva("Days", day, position) == S_OK; ++position) days.push_back(day.seconds);
  EXPECT_THAT(days, ElementsAre(1, 20, 3));
  EXPECT_EQ(logbook->GetDateMva("Days", day, 4), E_FAIL);
}

TEST_F(Extensions, ShareOneStoreWithTheKnowledgeLanguage) {
  const Object mass = Extend(kMassExtension);
  const NUQIInstanceExtension_var view = mass;
  EXPECT_FALSE(view->GetValue(NUQAttr::kQuantity));
  EXPECT_EQ(view->SetValue(NUQAttr::kQuantity, NUQHyxGlobalFunctions::GetVolatileFactory()->CreateReal("", 2.5)), S_OK);

  double stored = 0;
  EXPECT_EQ(As<NUQIPsiModelAttributes>(mass)->GetDoubleSva(NUQAttr::kQuantity, stored), S_OK);
  EXPECT_EQ(stored, 2.5);
  // The value went in as a plain real and comes back typed as a mass.
  EXPECT_EQ(view->GetValue(NUQAttr::kQuantity)->Type()->Name(), kMass);
}
