/*
 * Drives attribute writes through NUQIPsiModelAttributes on references, instances and
 * representations, and reads the results back. The tables pair an object and a name with a value
 * and the expected code; the loops then check both the stored value and the recorder. The rule
 * behind most cases is that an accepted write gives one event, while a refused one changes nothing
 * and gives none. Further cases cover flags, status texts, multiple values, malformed text and
 * deleted objects.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQIInstance.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQIPLMPrdFactory.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPsiPLMFactory.h"
#include "PortBuilder.h"
#include "RepresentationBuilder.h"

using namespace NUQAttr;
using ModelAttributes = AssemblyTest;

TEST_F(ModelAttributes, AnnounceEachWriteOnceAndNoRefusal) {
  const Object frame = Reference("Frame");
  const Object bolt = Entity(NUQTypeName::kInstance, "Bolt.1", frame, Reference("Bolt"));
  const Object shape = Entity(NUQTypeName::kPrivateRepReference, "Shape");
  // Rows run in order on shared objects, so a refused row can follow an accepted one for the same
  // attribute. The name of 101 characters is one over the limit.
  const struct {
    Object object;
    std::string_view name;
    std::string value;
    HRESULT result;
  } writes[] = {{frame, kUsage, "3DPart", S_OK},
                {frame, kDiscipline, "Design", S_OK},
                {frame, kCustoDiscipline, "Welding", S_OK},
                {frame, "v_usage", "3DPart", E_INVALIDARG},
                {bolt, kDiscipline, "Design", S_OK},
                {bolt, kExternalId, "Pin", S_OK},
                {bolt, kExternalId, std::string(101, 'x'), E_INVALIDARG},
                {shape, kUsage, "3DShape", S_OK},
                {shape, kNature, "Definition", S_OK},
                {shape, kNature, "Rumour", E_INVALIDARG}};

  for (const auto& write : writes) {
    SCOPED_TRACE(NameOf(write.object) + " " + std::string(write.name));
    // Without this the events of the rows before would be counted too.
    recorder.Clear();
    const NUQIPsiModelAttributes_var attributes = write.object;
    EXPECT_EQ(attributes->SetStringSva(write.name, write.value), write.result);

    NUQUnicodeString read;
    // A refused write leaves the attribute as it was, which is read.
    std::ignore = attributes->GetStringSva(write.name, read);
    // Both sides are false after a refusal: the 101 characters are refused while "Pin" is still
    // stored, so the text read differs from the text written.
    EXPECT_EQ(read == write.value, write.result == S_OK);
    // Stops the test on a wrong count; after a refusal the loop below has nothing to go through.
    ASSERT_EQ(recorder.events.size(), write.result == S_OK ? 1U : 0U);
    for (const NUQPLMEvent& event : recorder.events) {
      EXPECT_EQ(event.action, Action::ModifyAttributes);
      EXPECT_THAT(event.objects, ElementsAre(write.object));
    }
  }
}

TEST_F(ModelAttributes, ClearButNeverRaiseWhatOnlyCreationRaises) {
  const std::pair<Object, std::string_view> flags[] = {{Reference("Part"), kIsTerminal},
                                                       {Entity(NUQTypeName::k3DShape, "Shape"), kIsOnceInstantiable}};
  for (const auto& [object, name] : flags) {
    SCOPED_TRACE(name);
    // Put in place by the test helper, since the interface under test refuses to raise the flag.
    Store(object, name, true);
    recorder.Clear();
    const NUQIPsiModelAttributes_var attributes = object;
    bool isRaised = false;

    // True is refused even though the flag is already true, and InitialSetValue is no way round
    // it. This is stricter than InitializeValue of NUQIInstance, which accepts a true that is
    // already there.
    EXPECT_EQ(attributes->SetBooleanSva(name, true), E_FAIL);
    EXPECT_EQ(attributes->InitialSetValue(name, FlagParameter("", true).Get()), E_FAIL);
    EXPECT_EQ(attributes->GetBooleanSva(name, isRaised), S_OK);
    EXPECT_TRUE(isRaised);

    EXPECT_EQ(attributes->SetBooleanSva(name, false), S_OK);
    EXPECT_EQ(attributes->GetBooleanSva(name, isRaised), S_OK);
    EXPECT_FALSE(isRaised);
    // One event for three writes: only the clearing is announced, the two refused ones are not.
    EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyAttributes));
  }
}

TEST_F(ModelAttributes, TranslateTheUpdateStatus) {
  const Object shape = Entity(NUQTypeName::k3DShape, "Shape");
  // Each pair holds the text given to the core and the text shown for it. A status without a
  // translation is marked by an empty second text.
  const std::pair<const char*, std::string> statuses[] = {
      {"MustBeRebuilt", "MustBeUpdated"}, {"UpdateToDate", "Updated"}, {"NotApplicable", "NotRelevant"}, {"Odd", ""}};
  for (const auto& [inCore, shown] : statuses) {
    EXPECT_EQ(As<NUQIPLMClientCoreRepReference>(shape)->SetUpdateStatus(inCore), S_OK);
    // Not empty at the start, so that "Odd" shows that the failing call also empties its output.
    NUQUnicodeString status = "stale";
    EXPECT_EQ(As<NUQIPsiModelAttributes>(shape)->GetisUptodateProperty(status), shown.empty() ? E_FAIL : S_OK);
    EXPECT_EQ(status, shown);
  }
}

TEST_F(ModelAttributes, KeepSeveralValuesOnAnEntity) {
  using Kind = NUQOmxAny::Kind;
  // Based on the reference type, so the objects are ordinary references with two more attributes,
  // each holding a list.
  NUQPLMType::Declare({.name = "InspectedReference",
                       .base = NUQTypeName::kReference,
                       .attributes = {{.name = "Gauges", .kind = Kind::Double, .isMultiValued = true},
                                      {.name = "Visits", .kind = Kind::Date, .isMultiValued = true}}});
  const NUQIPsiModelAttributes_var attributes = Reference("Tank", "InspectedReference");
  const NUQIHyxParmFactory* values = NUQHyxGlobalFunctions::GetVolatileFactory();

  ASSERT_EQ(attributes->SetDoubleMva("Gauges", {7, 8, 9}), S_OK);
  // An integer may go into a list of doubles. The new list replaces 7, 8 and 9 as a whole,
  // although it is shorter.
  const NUQIValue_var numbers = values->CreateList("", {values->CreateInteger("", 1), values->CreateReal("", 2.5)});
  EXPECT_EQ(attributes->InitialSetValue("Gauges", numbers.Get()), S_OK);
  // One text among the values refuses the list, and the read below still gives 1 and 2.5.
  EXPECT_EQ(attributes->InitialSetValue("Gauges", values->CreateList("", {TextParameter("", "x")}).Get()),
            E_INVALIDARG);
  NUQRawColldouble gauges;
  EXPECT_EQ(attributes->GetDoubleMva("Gauges", gauges), S_OK);
  EXPECT_THAT(gauges, ElementsAre(1, 2.5));
  NUQRawCollint integers;
  // A list of doubles is not converted on reading, not even where a value such as 1 would fit an
  // integer.
  EXPECT_EQ(attributes->GetIntegerMva("Gauges", integers), E_INVALIDARG);

  NUQTime visit;
  // Position 1 of an empty list appends, and the same position again replaces. With one value
  // stored, position 3 would leave a gap at 2, so it is refused.
  EXPECT_EQ(attributes->SetDateMva("Visits", {10}, 1), S_OK);
  EXPECT_EQ(attributes->SetDateMva("Visits", {20}, 1), S_OK);
  EXPECT_EQ(attributes->SetDateMva("Visits", {30}, 3), E_INVALIDARG);
  EXPECT_EQ(attributes->GetDateMva("Visits", visit, 1), S_OK);
  EXPECT_EQ(visit.seconds, 20);
}

TEST_F(ModelAttributes, RefuseTextThatIsNotUtf8WhereverItEnters) {
  NUQPLMType::Declare({.name = "LabelledReference",
                       .base = NUQTypeName::kReference,
                       .attributes = {{.name = "Labels", .isMultiValued = true}}});
  const Object frame = Reference("Frame", "LabelledReference");
  const Object bolt = Add(frame, Reference("Bolt"));
  const Object shape = Rep::Shape("Shape");
  const NUQIPsiModelAttributes_var onFrame = frame;
  const NUQIPsiModelAttributes_var onBolt = bolt;
  const NUQIPLMPrdFactory_var factory = NUQPsiPLMFactory::CreateFactoryObject<NUQIPLMPrdFactory>();
  // One call for each way in which text reaches an entity: single and multiple values, first
  // values, the knowledge view, and the creation of ports, representation instances and
  // references. All take the text alone, so each bad text can be tried on all of them.
  const std::pair<const char*, std::function<HRESULT(const std::string&)>> entries[] = {
      {"name of a reference", [&](const std::string& text) { return onFrame->SetStringSva(kExternalId, text); }},
      {"name of an instance", [&](const std::string& text) { return onBolt->SetStringSva(kExternalId, text); }},
      {"one of several",
       [&](const std::string& text) {
         // The valid first value must not be stored when the second is refused.
         return onFrame->SetStringMva("Labels", {"Steel", text});
       }},
      {"discipline", [&](const std::string& text) { return onFrame->SetDiscipline(text); }},
      {"initial value",
       [&](const std::string& text) { return onBolt->InitialSetValue(kExternalId, TextParameter("", text).Get()); }},
      {"knowledge value",
       [&](const std::string& text) { return As<NUQIInstance>(bolt)->SetValue(kExternalId, TextParameter("", text)); }},
      {"port identifier", [&](const std::string& text) { return Port::TryPublish(frame, text); }},
      {"representation instance name", [&](const std::string& text) { return Rep::TryAttach(frame, shape, text); }},
      {"new reference",
       [&](const std::string& text) {
         NUQIPLMProducts_var made;
         return factory->CreateProductReferenceFromTypeWithParameters(
             TypeNamed(NUQTypeName::kReference), {TextParameter(kExternalId, text)}, {}, nullptr, {}, made);
       }},
  };
  // Each text breaks a rule of the encoding. C0 AF spells 2F, the slash, in two bytes; ED A0 80
  // gives D800, the first surrogate; F4 90 80 80 gives 110000, one past the last code point. The
  // byte FF occurs in no valid text.
  const std::string refused[] = {"a" + std::string(1 << 20, '\x80'),  // one lead byte, then continuations only
                                 "Bolt\xC3",                          // cut short
                                 "\xC0\xAF",                          // an overlong slash
                                 "\xE0\x80\xAF",                      // the same, three bytes long
                                 "\xED\xA0\x80",                      // a surrogate
                                 "\xF4\x90\x80\x80",                  // beyond U+10FFFF
                                 "Bo\xFFlt"};
  recorder.Clear();
  for (const std::string& text : refused) {
    for (const auto& [entry, call] : entries) {
      // Only the first 8 bytes are shown, since one text is over a million bytes long;
      // PrintToString makes unprintable bytes readable.
      EXPECT_EQ(call(text), E_INVALIDARG) << entry << " " << testing::PrintToString(text.substr(0, 8));
    }
  }
  // After 7 texts through 9 entries both names are as before, no port or representation instance
  // has been left half made, and nothing was announced.
  EXPECT_THAT((std::array{NameOf(frame), NameOf(bolt)}), ElementsAre("Frame", "Bolt.1"));
  EXPECT_THAT(Port::Names(frame), IsEmpty());
  EXPECT_THAT(Rep::InstancesOf(shape), IsEmpty());
  EXPECT_THAT(recorder.events, IsEmpty());

  // The limit of a name counts characters, whatever their width.
  const auto repeated = [](int count, std::string_view character) {
    std::string text;
    for (int made = 0; made < count; ++made) text += character;
    return text;
  };
  // 100 characters of three bytes are 300 bytes and pass; 101 characters of two bytes are only 202
  // bytes and are refused. A limit in bytes would fail one of the two checks.
  EXPECT_EQ(onFrame->SetStringSva(kExternalId, repeated(100, "\xE2\x82\xAC")), S_OK);
  EXPECT_EQ(onFrame->SetStringSva(kExternalId, repeated(101, "\xC3\xA9")), E_INVALIDARG);
  EXPECT_EQ(NameOf(frame), repeated(100, "\xE2\x82\xAC"));
}

TEST_F(ModelAttributes, RefuseToWriteADeletedObject) {
  const NUQIPsiModelAttributes_var attributes = Reference("Frame");
  // The variable still refers to the object after its deletion, so the writes below reach an
  // object that exists but is no longer alive in the session.
  ASSERT_EQ(TryDelete(attributes), S_OK);
  recorder.Clear();

  for (const std::string_view name : {kExternalId, kDiscipline, kCustoDiscipline, kUsage}) {
    EXPECT_EQ(attributes->SetStringSva(name, "x"), E_FAIL) << name;
  }
  // Clearing this flag is allowed on a living reference, so here the refusal comes from the
  // deletion.
  EXPECT_EQ(attributes->SetBooleanSva(kIsTerminal, false), E_FAIL);
  EXPECT_THAT(recorder.events, IsEmpty());
}
