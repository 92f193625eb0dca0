/*
 * Checks how an id from a foreign assembly leads to an object of this model. The id is looked up
 * in a text table stored on the assembly's layout, which gives a kind and a logical identifier,
 * and the object is then searched for below the assembly. The tests write the table with SetTable
 * and ask with Resolve, which also checks that the result code, the object and the mapping agree.
 * The rest covers which representation counts as the layout and which tables are refused.
 */
#include "Extensions.h"
#include "NUQIPC2Component.h"
#include "NUQIPrdXCADReference.h"
#include "RepresentationBuilder.h"

namespace {

/// The XCAD assembly gearbox holds a shaft, which holds a gear.
class XCADMapping : public AssemblyTest {
 protected:
  static NUQIPrdXCADReference_var Foreign(std::string_view name) {
    const Object reference = Reference(name);
    Extend(reference, NUQTypeName::kXCADExtension);
    return reference;
  }

  // Makes the layout on its own and then instantiates it below the assembly. Other tests create it
  // directly below the reference, without an instance, which is the aggregated form.
  static Object AddLayout(const Object& assembly) {
    Object layout = Reference("Layout", NUQTypeName::kXCADAssemblyRepReference);
    Entity(NUQTypeName::kXCADAssemblyRepInstance, "Layout.1", assembly, layout);
    return layout;
  }

  // Also checks that the result and the handle agree: success comes with a layout, E_FAIL with
  // none.
  static Object LayoutOf(const NUQIPrdXCADReference_var& reference) {
    Object layout;
    const HRESULT result = reference->GetXCADAssemblyRepReference(layout);
    EXPECT_EQ(result, layout ? S_OK : E_FAIL);
    return layout;
  }

  static std::string LogicalIdOf(const NUQIPC2Component_var& object) {
    return object->GetPLMID().GetLogicalIdAsString();
  }

  // One line of the table: the kind, the foreign id and the logical identifier, separated by tabs.
  // An id may contain spaces, as in part 7.
  static std::string Entry(const std::string& kind, const std::string& id, const Object& object) {
    return kind + "\t" + id + "\t" + LogicalIdOf(object) + "\n";
  }

  void SetTable(std::string_view text) {
    Store(Extend(layout, NUQTypeName::kXCADRepExtension), NUQAttr::kMappingTable, text);
  }

  // Starts with empty handles, as a filled one is refused. On failure both the object and the
  // mapping must still be empty.
  Object Resolve(const char* id) {
    NUQIPrdObject_var object;
    XCADMappingObject mapping;
    const HRESULT result = gearbox->GetObjectFromXCADId(id, object, mapping);
    EXPECT_EQ(result, object ? S_OK : E_FAIL);
    EXPECT_EQ(mapping.GetQurimID(), object ? LogicalIdOf(object) : "");
    return object;
  }

  // Members are initialised in the order of declaration, and later ones use earlier ones: the
  // layout needs gearbox, and the two instances need the references they connect. Keep this order.
  const NUQIPrdXCADReference_var gearbox = Foreign("Gearbox");
  const Object layout = AddLayout(gearbox);
  const Object shaft = Reference("Shaft");
  const Object gear = Reference("Gear");
  const Object shaftInGearbox = Add(gearbox, shaft);
  const Object gearOnShaft = Add(shaft, gear);
};

TEST_F(XCADMapping, FindsReferencesAtAnyDepthAndInstancesOnlyDirectlyBelow) {
  const Object shape = Rep::Shape("Teeth");
  Rep::Attach(gear, shape);
  const Object housing = Rep::Attach(gearbox, Rep::Shape("Housing"));
  // The kind in the table has to fit the object: the shaft's instance is found as an instance but
  // not as a reference. The gear's instance is not found because it lies below the shaft and not
  // directly below the gearbox, whereas the gear and its shape are found deeper down.
  const std::tuple<const char*, Object, bool> cases[] = {
      {"reference", gearbox, true},         {"reference", gear, true},
      {"reference", shape, true},           {"reference", Reference("Elsewhere"), false},
      {"reference", shaftInGearbox, false}, {"instance", shaftInGearbox, true},
      {"instance", housing, true},          {"instance", gearOnShaft, false}};
  for (const auto& [kind, object, isFound] : cases) {
    SetTable(Entry(kind, "part 7", object));
    EXPECT_EQ(Resolve("part 7"), isFound ? object : nullptr) << NameOf(object);
  }
}

TEST_F(XCADMapping, RefusesAnUnknownOrAmbiguousIdAndAFilledHandle) {
  // The id both stands for a reference and for an instance. That makes this one id ambiguous, but
  // the table can still be read.
  SetTable(Entry("reference", "both", shaft) + Entry("instance", "both", shaftInGearbox) +
           Entry("reference", "r", gear));
  EXPECT_FALSE(Resolve("x"));
  EXPECT_FALSE(Resolve("both"));

  NUQIPrdObject_var object = shaft;
  XCADMappingObject mapping;
  // The handle already designates the shaft, so the call is refused even though the id is in the
  // table.
  EXPECT_EQ(gearbox->GetObjectFromXCADId("r", object, mapping), E_INVALIDARG);
}

TEST_F(XCADMapping, ResolvesEveryIdOfALongTable) {
  std::string table;
  for (int number = 0; number < 300; ++number) {
    table += Entry(number % 2 == 0 ? "reference" : "instance", "id " + std::to_string(number),
                   number % 2 == 0 ? gear : shaftInGearbox);
  }
  // The loop has already given id 299 to an instance, as 299 is odd. This line gives it to a
  // reference too, so it becomes ambiguous, and the loop below stops at 298.
  SetTable(table + Entry("reference", "id 299", shaft));
  for (int number = 0; number < 299; ++number) {
    const std::string id = "id " + std::to_string(number);
    EXPECT_EQ(Resolve(id.c_str()), number % 2 == 0 ? gear : shaftInGearbox) << id;
    // Ends like a known id but is longer, so a comparison of part of the id would wrongly find it.
    EXPECT_FALSE(Resolve(("other " + id).c_str())) << id;
  }
  EXPECT_FALSE(Resolve("id 299"));
  EXPECT_FALSE(Resolve("id 300"));
}

TEST_F(XCADMapping, DoesNotLookInsideAnXCADPart) {
  SetTable(Entry("reference", "shaft", shaft) + Entry("reference", "gear", gear));
  // An XCAD reference without a layout is treated as a part: it is found itself, but the search
  // does not go below it. With a layout it is an assembly, and the gear can be reached again.
  Extend(shaft, NUQTypeName::kXCADExtension);
  EXPECT_EQ(Resolve("shaft"), shaft);
  EXPECT_FALSE(Resolve("gear"));
  AddLayout(shaft);
  EXPECT_EQ(Resolve("gear"), gear);
}

TEST_F(XCADMapping, VisitsASharedSubAssemblyOnce) {
  Object level = gear;
  // Every stage holds the next one twice, so there are 2 to the power of 40 paths to the last
  // stage but just 40 new references. A search that followed each path would not end in reasonable
  // time, above all for the absent reference, which is found nowhere.
  for (int depth = 0; depth < 40; ++depth) {
    const Object below = Reference("Stage");
    Add(level, below);
    Add(level, below);
    level = below;
  }
  SetTable(Entry("reference", "last", level) + Entry("reference", "absent", Reference("Elsewhere")));
  EXPECT_EQ(Resolve("last"), level);
  EXPECT_FALSE(Resolve("absent"));
}

TEST_F(XCADMapping, AnswersFromTheAssemblyAsItIsNow) {
  SetTable(Entry("reference", "gear", gear) + Entry("instance", "shaft", shaftInGearbox));
  EXPECT_EQ(Resolve("gear"), gear);
  EXPECT_EQ(Resolve("shaft"), shaftInGearbox);

  // The table stays the same while the structure changes, so an object found before must not be
  // returned from memory.
  ASSERT_EQ(TryRemove(shaft, gearOnShaft), S_OK);
  EXPECT_FALSE(Resolve("gear"));
  EXPECT_EQ(Resolve("shaft"), shaftInGearbox);
  ASSERT_EQ(TryRemove(gearbox, shaftInGearbox), S_OK);
  EXPECT_FALSE(Resolve("shaft"));
}

TEST_F(XCADMapping, AMissingOrMalformedTableFails) {
  XCADMappingTable table;
  EXPECT_EQ(gearbox->GetMappingTable(table), E_FAIL);
  Extend(layout, NUQTypeName::kXCADRepExtension);
  // The extension exists now but has no text yet, which fails just as a missing extension does.
  EXPECT_EQ(gearbox->GetMappingTable(table), E_FAIL);
  // In turn: an unknown kind, a missing identifier, an empty id, a field too many, and one id
  // given twice for the same kind. The last spoils the whole table, unlike an id shared by two
  // kinds.
  for (const char* text :
       {"port\ta\tL1", "instance\ta", "instance\t\tL1", "instance\ta\tL1\tmore", "instance\ta\tL1\ninstance\ta\tL2"}) {
    SetTable(text);
    EXPECT_EQ(gearbox->GetMappingTable(table), E_FAIL) << text;
    // Asks again with the same text, so that a failed reading cannot pass for a finished one the
    // second time.
    EXPECT_EQ(gearbox->GetMappingTable(table), E_FAIL) << "again: " << text;
  }

  // Blank lines and carriage returns are accepted, and the return does not become part of the
  // identifier L1.
  SetTable("\r\ninstance\ta\tL1\r\n");
  ASSERT_EQ(gearbox->GetMappingTable(table), S_OK);
  XCADMappingInstance instance;
  EXPECT_EQ(table.GetInstanceFromXCADId("a", instance), S_OK);
  EXPECT_EQ(instance.GetQurimID(), "L1");
}

TEST_F(XCADMapping, OnlyAnXCADReferenceHasATableOrAnUninstantiatedLayout) {
  const NUQIPrdXCADReference_var native = shaft;
  // Created directly below the shaft and not instantiated. It counts as the layout only once the
  // shaft is an XCAD reference.
  const Object aggregated = Entity(NUQTypeName::kXCADAssemblyRepReference, "Layout", shaft);
  EXPECT_FALSE(LayoutOf(native));
  EXPECT_FALSE(native->IsXCADReferenceWithoutAssemblyRep());
  Extend(shaft, NUQTypeName::kXCADExtension);
  EXPECT_EQ(LayoutOf(native), aggregated);

  // An instantiated layout is found even on the gear, which is no XCAD reference. Its table is
  // well formed, yet the gear must not give it out.
  const Object instantiated = AddLayout(gear);
  Store(Extend(instantiated, NUQTypeName::kXCADRepExtension), NUQAttr::kMappingTable, "instance\ta\tL1");
  EXPECT_EQ(LayoutOf(gear), instantiated);
  XCADMappingTable table;
  EXPECT_EQ(As<NUQIPrdXCADReference>(gear)->GetMappingTable(table), E_FAIL);
}

TEST_F(XCADMapping, TheLayoutOfA3DPartIsItsMandatoryShape) {
  const NUQIPrdXCADReference_var part = Foreign("Cover");
  // The cover gets an instantiated layout, an aggregated one and a shape, all of which have to be
  // passed over once its usage is 3DPart.
  AddLayout(part);
  Entity(NUQTypeName::kXCADAssemblyRepReference, "Aggregated", part);
  Rep::Attach(part, Rep::Shape("Optional"));
  const Object body = Rep::OwnShape(part, "Body");
  Store(part, NUQAttr::kUsage, "3DPart");
  // Body exists but is not mandatory yet, so the part counts as having no layout despite the other
  // candidates.
  EXPECT_TRUE(part->IsXCADReferenceWithoutAssemblyRep());

  Store(body, NUQAttr::kIsMandatory, true);
  EXPECT_EQ(LayoutOf(part), body);
}

}  // namespace
