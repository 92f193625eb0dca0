#include "KnowledgeValues.h"
#include "NUQIProperty.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPLMProperties.h"
#include "NUQIPsiPLMPropertiesForApplication.h"
#include "PortBuilder.h"

using namespace NUQAttr;

class PortAttributes : public AssemblyTest {
 protected:
  static HRESULT WriteKnowledge(const NUQIInstance_var& port, std::string_view attribute, std::string_view text) {
    return port->SetValue(attribute, TextParameter(attribute, text));
  }

  const Object pump = Reference("Pump");
  const Object port = Port::Publish(pump, "Inlet");
};

TEST_F(PortAttributes, TheDirectionChangesOnlyWhereTheTypeSaysYes) {
  constexpr std::string_view kPermission = "Allow_V_Direction_Change";
  NUQPLMType::Declare({.name = "TurningPort", .base = "WEQPort", .properties = {{kPermission, "Yes"}}});
  NUQPLMType::Declare({.name = "HeirPort", .base = "TurningPort"});
  NUQPLMType::Declare({.name = "MumblingPort", .base = "TurningPort", .properties = {{kPermission, "yes"}}});

  const std::pair<const char*, bool> cases[] = {
      {"WEQPort", false}, {"TurningPort", true}, {"HeirPort", true}, {"MumblingPort", false}};
  for (const auto& [type, isAllowed] : cases) {
    SCOPED_TRACE(type);
    const Object typed = Port::Publish(pump, type, nullptr, type);
    EXPECT_EQ(WriteKnowledge(typed, kDirection, "Out"), isAllowed ? S_OK : E_FAIL);
    EXPECT_EQ(Stored(typed, kDirection), isAllowed ? NUQOmxAny("Out") : NUQOmxAny());
    EXPECT_EQ(WriteKnowledge(typed, kUsage, "Any"), E_FAIL);
    EXPECT_EQ(WriteKnowledge(typed, kExternalId, "P-1"), S_OK);
  }
}

TEST_F(PortAttributes, KnowledgeNamesAPortOnceAndTheModelAttributesAtAnyTime) {
  const Object unnamed = Entity(NUQTypeName::kPort, "", pump);
  EXPECT_EQ(Port::Find(pump, ""), nullptr);
  EXPECT_EQ(WriteKnowledge(unnamed, kFunctionalName, "Outlet"), S_OK);
  EXPECT_EQ(WriteKnowledge(unnamed, kFunctionalName, "Drain"), E_FAIL);
  EXPECT_EQ(As<NUQIPsiPLMProperties>(unnamed)->SetValue(kFunctionalName, TextParameter("", "Drain")), E_FAIL);
  EXPECT_EQ(Port::Find(pump, "Outlet"), unnamed);

  EXPECT_EQ(As<NUQIPsiModelAttributes>(port)->SetStringSva(kFunctionalName, "Intake"), S_OK);
  EXPECT_EQ(Port::Find(pump, "Intake"), port);
  EXPECT_EQ(Port::TryPublish(pump, "Inlet"), S_OK);
}

TEST_F(PortAttributes, UsageAndDisciplineAreEachAnnouncedOnce) {
  const NUQIPsiModelAttributes_var attributes = port;
  for (const std::string_view attribute : {kUsage, kDiscipline}) {
    recorder.Clear();
    EXPECT_EQ(attributes->SetStringSva(attribute, "Piping"), S_OK);
    EXPECT_EQ(Stored(port, attribute), "Piping");
    EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyAttributes));
  }
  EXPECT_EQ(As<NUQIPsiPLMPropertiesForApplication>(port)->SetUsageValue(TextParameter("", "Fluid").Get()), S_OK);

  EXPECT_EQ(TryDelete(port), S_OK);
  EXPECT_EQ(attributes->SetUsage("Late"), E_FAIL);
  EXPECT_EQ(Stored(port, kUsage), "Fluid");
}

TEST_F(PortAttributes, IncludeNoFreeProperties) {
  const NUQIProperty_var properties = port;
  properties->DefineProperty("Pressure", 3);
  CORBAAny value;
  EXPECT_EQ(properties->GetPropertyValue("Pressure", value), E_FAIL);
  EXPECT_THAT(properties->AllProperties(), IsEmpty());
}
