/*
 * Reads origin attributes through the delegation interface of the extensions for foreign CAD data,
 * after storing them there or through the model attributes interface. The CAD origin comes back
 * wrapped in a list, the file origin as a plain value.
 */
#include "Extensions.h"
#include "KnowledgeValues.h"
#include "NUQIInstanceDelegation.h"
#include "NUQIPsiModelAttributes.h"

namespace {

using CADOrigin = AssemblyTest;

TEST_F(CADOrigin, ComesAsAListOfOneNamedString) {
  const NUQIInstanceDelegation_var extension = Extend(Reference("Gear"), NUQTypeName::kXCADExtension);
  EXPECT_FALSE(extension->GetValue(NUQAttr::kCADOrigin));

  ASSERT_EQ(As<NUQIPsiModelAttributes>(extension)->SetStringSva(NUQAttr::kCADOrigin, "SysA"), S_OK);
  const NUQIHyxParm_var origins = extension->GetValue(NUQAttr::kCADOrigin);
  EXPECT_EQ(origins->Name(), "Returned list");
  EXPECT_EQ(origins->AsString(), "[SysA]");
  EXPECT_EQ(As<NUQIHyxParm>(origins->AsList()->First())->Name(), "V_CADOrigin");
}

TEST_F(CADOrigin, TheFileOriginIsPlainAndOtherAttributesAreHidden) {
  const NUQIInstanceDelegation_var extension =
      Extend(Reference("Layout", NUQTypeName::kXCADAssemblyRepReference), NUQTypeName::kXCADRepExtension);
  // Both writes succeed, so the null read of the mapping table below means that it is hidden, not
  // that it was never set.
  for (const std::string_view name : {NUQAttr::kCADFileOrigin, NUQAttr::kMappingTable}) {
    ASSERT_EQ(extension->SetValue(name, TextParameter({}, "gear.asm")), S_OK);
  }
  EXPECT_EQ(extension->GetValue(NUQAttr::kCADFileOrigin)->Content(), "gear.asm");
  EXPECT_FALSE(extension->GetValue(NUQAttr::kMappingTable));
}

}  // namespace
