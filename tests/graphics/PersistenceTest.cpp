/*
 * Tests how graphic properties are written to entities and to the relations that hold overrides,
 * and how they are read back. Values go in and out through a target, while some helpers reach past
 * it to the stored extensions and relation attributes, to check their exact form or to damage
 * them. A last test fixes the hash values computed from a set of properties.
 */
#include "GraphicsTest.h"
#include "NUQIPCCSRAttributes.h"
#include "NUQPrdPGPHash.h"

namespace {

using enum NUQVisPropertyType;
using testing::EndsWith;

class GraphicPersistence : public GraphicsTest {
 protected:
  static Object ExtensionOf(const Object& entity, Property property) {
    return As<NUQIPC2Component>(entity)->FindExtension(NUQPrdPGPConstants::PropertyToExtension(property));
  }
  // A test must have written an override on the left door before it asks for this first relation.
  PLMLinkFacade LeftOverride() const {
    return As<NUQIPC2Component>(leftDoor)->GetSR(NUQPrdPGPConstants::SR_ON_INST_PGP_PATH, 1);
  }
  // Writes past the target, so that a list of the wrong length can be stored.
  void StoreColorOnLeftOverride(NUQOmxAny::List items) const {
    NUQIPCCSRAttributes_var attributes;
    NUQOmxKeyValueBlock block;
    EXPECT_EQ(NUQIPCCSRAttributes::Bind(LeftOverride(), attributes), S_OK);
    EXPECT_EQ(block.SetValue("V_PGP_ColorRGB", NUQOmxAny::CreateList(std::move(items))), S_OK);
    EXPECT_EQ(attributes->SetBlock(NUQPLMTypeH("PGPColorExtension"), block), S_OK);
  }

  const Values all =
      ValuesOf({{Color, 0x1E140A}, {Opacity, 128}, {Inheritance, 3}, {Width, 2}, {LineType, 4}, {Show, 1}, {Pick, 1}});
};

TEST_F(GraphicPersistence, EveryKindOfHolderReadsBackAllSevenAndAnnouncesOnce) {
  for (const Path& holder : {Path{pin}, Path{hingePin}, Path{pinShape}, leftPin, Path{hingePin, pinShape}}) {
    recorder.Clear();
    Set(holder, all);
    EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyGraphicProperties));
    EXPECT_THAT(Touched(), ElementsAre(holder.Last()));

    Values values;
    PGPPropertySet retrieved;
    EXPECT_EQ(Target(holder)->GetPersistedPGP(PGPPropertySet::All(), values, retrieved), S_OK);
    EXPECT_EQ(values, all);
    // Seven properties make seven set bits: 128 - 1 = 127.
    EXPECT_EQ(retrieved.Bits(), 127U);

    EXPECT_EQ(Target(holder)->RemovePersistedPGP(PGPPropertySet::All() - PGPPropertySet{Width}), S_OK);
    EXPECT_EQ(Persisted(holder), ValuesOf({{Width, 2}}));
    EXPECT_EQ(Target(holder)->RemoveAllPersistedPGP(), S_OK);
    EXPECT_EQ(Persisted(holder), Values());
    // With its last property gone, the override relation itself is removed.
    EXPECT_EQ(CountOverrides(holder.First()), 0);
  }
}

TEST_F(GraphicPersistence, StoresTheAgreedForms) {
  // White goes in first, so that the next write has to replace a stored list.
  Set({hingePin}, ValuesOf({{Color, 0xFFFFFF}}));
  Set({hingePin}, all);
  // The lowest byte comes first: 0x1E140A is stored as 0x0A = 10, 0x14 = 20 and 0x1E = 30.
  EXPECT_EQ(Stored(ExtensionOf(hingePin, Color), "V_PGP_ColorRGB"), NUQOmxAny::CreateList({10, 20, 30}));
  EXPECT_EQ(Stored(ExtensionOf(hingePin, Show), "V_PGP_Show"), NUQOmxAny(false));
  EXPECT_EQ(Stored(ExtensionOf(hingePin, Pick), "V_PGP_Pick"), NUQOmxAny(true));

  for (const auto& [written, read] : {std::pair{NUQShowFreeAttr, NUQShowAttr}, {NUQNoShowFreeAttr, NUQNoShowAttr}}) {
    // A single flag holds the state, so the two free variants come back as the plain ones.
    Set(leftPin, ValuesOf({{Show, written}}));
    EXPECT_EQ(Persisted(leftPin), ValuesOf({{Show, read}}));
  }

  // Reading keeps the low byte: 300 - 256 = 44.
  Store(ExtensionOf(hingePin, Opacity), "V_PGP_Opacity", 300);
  EXPECT_EQ(Persisted({hingePin}).GetCode(Opacity), 44);
}

TEST_F(GraphicPersistence, WritesNothingThatIsUndefinedOrInvalid) {
  // Width is asked for but has no value, so the whole call is refused and the colour is not
  // written either.
  EXPECT_EQ(Target(leftPin)->SetPersistedPGP({Color, Width}, ValuesOf({{Color, 1}})), E_INVALIDARG);
  EXPECT_EQ(Target(leftPin)->SetAllPersistedPGP({}), S_OK);
  for (const Path& holder : {Path{hingePin}, leftPin}) {
    EXPECT_THROW(std::ignore = Target(holder)->SetAllPersistedPGP(ValuesOf({{Show, 4}})), NUQPreconditionError);
  }
  EXPECT_EQ(Inherited(leftPin), Values());
  EXPECT_EQ(CountOverrides(leftDoor), 0);
  EXPECT_THAT(recorder.events, IsEmpty());
}

TEST_F(GraphicPersistence, ADamagedColorOnAnEntityIsLoggedAndFailsWhenShort) {
  Set({hingePin}, all);
  Store(ExtensionOf(hingePin, Color), "V_PGP_ColorRGB", NUQOmxAny::CreateList({10, 20, 30, 40}));
  // A list that is too long is logged but still usable: its first three values give the colour.
  EXPECT_EQ(Persisted({hingePin}), all);

  Values values;
  Store(ExtensionOf(hingePin, Color), "V_PGP_ColorRGB", NUQOmxAny::CreateList({10, 20}));
  // Two values cannot give a colour, and on an entity this one property fails the whole read, so
  // not even the intact ones come back.
  EXPECT_TRUE(FAILED(Target({hingePin})->GetAllPersistedPGP(values)));
  EXPECT_EQ(values, Values());
  ASSERT_THAT(recorder.Reports(),
              ElementsAre("PRD_ReadPGPOnEntity_RGBAttr_Error", "PRD_ReadPGPOnEntity_RGBAttr_Error"));
  EXPECT_THAT(recorder.diagnostics[0].text, EndsWith("on entity. Possible corruption : expected list of 3 values, "
                                                     "found 4 values"));
}

TEST_F(GraphicPersistence, ADamagedColorOnARelationIsLoggedAndSkippedWhenShort) {
  Set(leftPin, ValuesOf({{Width, 2}}));
  StoreColorOnLeftOverride({1, 2, 3, 4});
  EXPECT_EQ(Persisted(leftPin), ValuesOf({{Color, 0x030201}, {Width, 2}}));

  Set({pin}, ValuesOf({{Color, 7}}));
  StoreColorOnLeftOverride({1, 2});
  // On a relation a short list just drops the colour. The search goes on to the reference and
  // finds 7, and the width is still read.
  EXPECT_EQ(Inherited(leftPin), ValuesOf({{Color, 7}, {Width, 2}}));
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_ReadPGPOnSR_RGBAttr_Error", "PRD_ReadPGPOnSR_RGBAttr_Error"));
}

TEST(GraphicHashes, HaveTheirFixedValues) {
  using namespace NUQPrdPGPHash::details;
  const Values orange = ValuesOf({{Color, 0x0080FF}, {Opacity, 200}, {Width, 9}});
  const Values seven =
      ValuesOf({{Color, 0x030201}, {Opacity, 4}, {LineType, 5}, {Width, 6}, {Inheritance, 27}, {Show, 2}, {Pick, 1}});
  // The top byte holds the requested properties, 0x03 for colour and opacity. Opacity 200 = 0xC8
  // sits just above the colour, which fills the low three bytes. Width 9 was not requested and
  // leaves no trace.
  EXPECT_EQ(_PerfectHash(orange, {Color, Opacity}), 0x03000000C80080FFU);
  EXPECT_EQ(_PerfectHash(seven, PGPPropertySet::All()), 0x7F6F060504030201U);
  EXPECT_EQ(_PerfectHash(ValuesOf({{Inheritance, 0xE4}}), {Inheritance}), 0x0400000000000000U);
  EXPECT_EQ(_PerfectHash(seven, {}), 0U);

  EXPECT_EQ(_BadLegacyHash(orange, {Color, Opacity}), -1712507690);
  EXPECT_EQ(_BadLegacyHash(ValuesOf({{Color, 0x04030C}}), {Color}), 51683869);
  // Different inputs can share this hash: a colour alone and a line type with a width both give
  // 51683869. Equal hashes therefore do not prove equal properties.
  EXPECT_EQ(_BadLegacyHash(ValuesOf({{Width, 12}, {LineType, 34}}), {LineType, Width}), 51683869);
  // A requested property without a value still gives a hash other than 0, while an empty request
  // gives 0 even when values are defined.
  EXPECT_EQ(_BadLegacyHash({}, {Inheritance}), -2078137563);
  EXPECT_EQ(_BadLegacyHash(seven, {Show}), _BadLegacyHash(seven, {Pick}));
  EXPECT_EQ(_BadLegacyHash(seven, {}), 0);
}

}  // namespace
