/*
 * Checks the link from a deformed reference to the deformable reference it comes from: who may
 * take which role, what is left when one end is unloaded or deleted, and which pairs are alike
 * enough. Most tests go through TryDeform, which marks the source deformable before linking, and
 * then read the link back as a variant. That variant holds either a source, which may be absent,
 * or the mark of an unreadable link. Damaged links are built directly with Link, as the regular
 * call would refuse them.
 */
#include "Extensions.h"
#include "NUQIPrdDeformabilityTarget.h"
#include "NUQIPrdRestrictedXCADExtension.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdSRPathServices.h"
#include "NUQPrdUnsetDeformable.h"
#include "NUQSemanticRelationNames.h"
#include "OwnProcess.h"
#include "RepresentationBuilder.h"

namespace {

using Target = NUQIPrdDeformabilityTarget;
using Target_var = NUQIPrdDeformabilityTarget_var;

class Deformation : public AssemblyTest {
 protected:
  // Setting the role twice succeeds, so this can be applied to a reference that is already
  // deformable.
  static Target_var Deformable(const Target_var& reference) {
    EXPECT_EQ(reference->SetDeformable(), S_OK);
    return reference;
  }

  static HRESULT TryDeform(const Target_var& reference, const Object& source) {
    return reference->SetDeformedFrom(Deformable(source).Get());
  }

  // Throws std::bad_variant_access if the link is unreadable, so use HasUnreadableLink where that
  // may be the case. An empty result means that there is no link.
  static Target::Source SourceOf(const Target_var& reference) {
    return std::get<Target::Source>(reference->GetDeformedFrom());
  }

  static bool HasUnreadableLink(const Target_var& reference) {
    return std::holds_alternative<Target::UnreadableLink>(reference->GetDeformedFrom());
  }

  // Writes the relation itself, without the checks of SetDeformedFrom, so that a path of several
  // objects or a second link can be stored. The ASSERT ends this helper but not the test that
  // calls it.
  static void Link(const Object& owner, const Objects& path) {
    ASSERT_TRUE(NUQPrdSRServices::CreateSR(owner.Get(), path, PrdSRPathName(NUQSRPathName::kDeformedFrom)));
  }

  /// Without an origin it is no XCAD reference.
  static Object From(const char* origin) {
    Object reference = Reference("Hose");
    if (origin) Store(Extend(reference, NUQTypeName::kXCADExtension), NUQAttr::kCADOrigin, origin);
    return reference;
  }

  // Has two shapes: Sketch always has the usage 3DShape, while that of Body varies, as does the
  // usage of the reference itself.
  static Object Part(std::string_view usage, std::string_view shapeUsage) {
    Object reference = Reference("Hose");
    Store(Rep::OwnShape(reference, "Sketch"), NUQAttr::kUsage, "3DShape");
    Store(Rep::OwnShape(reference, "Body"), NUQAttr::kUsage, shapeUsage);
    Store(reference, NUQAttr::kUsage, usage);
    return reference;
  }

  static bool IsRestricted(const NUQIPrdRestrictedXCADExtension_var& reference) { return reference->IsRestricted(); }

  const Target_var straight = Reference("Straight");
  const Target_var bent = Reference("Bent");
};

TEST_F(Deformation, LinksAReferenceToItsSourceAndBack) {
  EXPECT_FALSE(straight->IsDeformable());
  ASSERT_EQ(TryDeform(bent, straight), S_OK);
  EXPECT_EQ(straight->SetDeformable(), S_OK);
  EXPECT_TRUE(straight->IsDeformable());
  EXPECT_EQ(std::get<NUQIPC2Component_var>(SourceOf(bent).value()), straight);

  EXPECT_EQ(bent->UnsetDeformedFrom(), S_OK);
  EXPECT_FALSE(SourceOf(bent));
  // Removing a link that is not there succeeds. Without the link the reference has no role, so it
  // may become deformable next.
  EXPECT_EQ(bent->UnsetDeformedFrom(), S_OK);
  EXPECT_EQ(bent->SetDeformable(), S_OK);
}

TEST_F(Deformation, AReferenceHasOneRoleAndOneDeformableSource) {
  EXPECT_EQ(bent->SetDeformedFrom(nullptr), E_INVALIDARG);
  // Calls SetDeformedFrom directly, because TryDeform would mark the source deformable and hide
  // this refusal.
  EXPECT_EQ(bent->SetDeformedFrom(As<Target>(From("SysA")).Get()), E_INVALIDARG);
  ASSERT_EQ(TryDeform(bent, straight), S_OK);

  // Even the source that is already linked is refused: the link has to be removed before another
  // call can set it.
  EXPECT_EQ(TryDeform(bent, straight), E_INVALIDARG);
  EXPECT_EQ(bent->SetDeformable(), E_INVALIDARG);
  EXPECT_EQ(TryDeform(straight, Reference("Other")), E_INVALIDARG);
  // A deformable reference refuses this call, whereas one without any role accepts it.
  EXPECT_EQ(straight->UnsetDeformedFrom(), E_INVALIDARG);
  EXPECT_FALSE(NUQError::NUQGetLastError());
}

TEST_F(Deformation, TheUnsafeUnsetLeavesDependantsLinked) {
  EXPECT_EQ(TryDeform(bent, straight), S_OK);
  // Takes the role from the source without looking at the references deformed from it, so the link
  // of bent now leads to a reference that is no longer deformable.
  EXPECT_EQ(Unsafe_UnsetDeformableImpl(straight.Get()), S_OK);
  EXPECT_FALSE(straight->IsDeformable());
  EXPECT_TRUE(SourceOf(bent));
  EXPECT_EQ(Unsafe_UnsetDeformableImpl(straight.Get()), S_OK);
  EXPECT_EQ(Unsafe_UnsetDeformableImpl(nullptr), E_UNEXPECTED);
}

TEST_F(Deformation, AnUnloadedSourceIsIdentifiedAndADeletedOneUnreadable) {
  // Taken while the reference is still loaded, to compare with what the link gives afterwards.
  const NUQPLMID_Simple id = As<NUQIPC2Component>(straight)->GetPLMID();
  EXPECT_EQ(TryDeform(bent, straight), S_OK);
  ASSERT_EQ(NUQPLMLifeCycle::Unload(straight.Get()), S_OK);
  // With the source unloaded, the link yields its identifier in place of the component, so callers
  // have to handle both alternatives.
  EXPECT_EQ(std::get<NUQPLMID_Simple>(SourceOf(bent).value()), id);

  const Target_var orphan = Reference("Orphan");
  const Object source = Reference("Source");
  EXPECT_EQ(TryDeform(orphan, source), S_OK);
  ASSERT_EQ(TryDelete(source), S_OK);
  EXPECT_TRUE(HasUnreadableLink(orphan));
  // An unreadable link still fills the role: until it is removed, the reference can neither become
  // deformable nor get another source.
  EXPECT_EQ(orphan->SetDeformable(), E_INVALIDARG);
  EXPECT_EQ(TryDeform(orphan, Reference("Other")), E_INVALIDARG);
  // A deleted source is an expected state and raises no report, unlike the damaged links of the
  // next test.
  EXPECT_THAT(recorder.Reports(), IsEmpty());
}

TEST_F(Deformation, DamagedLinksAreReportedAndCanBeRemoved) {
  const Object instance = Add(Reference("Frame"), straight);
  // The path has two objects where one is expected, which gives the first report.
  Link(bent, {instance, Add(straight, Reference("Clamp"))});
  EXPECT_TRUE(HasUnreadableLink(bent));
  // Adds a second link beside the first. The next read reports their number alone, so the count is
  // checked before any path is looked at.
  Link(bent, {straight});
  EXPECT_TRUE(HasUnreadableLink(bent));
  EXPECT_THAT(recorder.Reports(), ElementsAre("pointedPath.Size() == 1", "size == 0 || size == 1"));

  // Removes both links at once, so a damaged reference can be used again.
  EXPECT_EQ(bent->UnsetDeformedFrom(), S_OK);
  EXPECT_FALSE(SourceOf(bent));
}

TEST_F(Deformation, TheTwoMustBeAlike) {
  // These are functions so that every row gets new references: one that is already linked would be
  // refused for its role and not for its kind.
  const auto axis = [] { return Reference("Axis", NUQTypeName::kAxisSystemReference); };
  const auto part = [] { return Part("3DPart", "3DPart"); };
  const auto foreignPart = [&] {
    Object reference = part();
    Store(Extend(reference, NUQTypeName::kXCADExtension), NUQAttr::kCADOrigin, "SysA");
    return reference;
  };
  // Each row gives the deformed reference, its source and the expected refusal. The axis system
  // check comes first, then the part check, then the origin: a foreign part with a plain source
  // fails with 3103, although their origins differ as well. A reference counts as a part only if
  // both it and its Body have the usage 3DPart. In row 7 each lacks one of the two, so neither is
  // a part and they match.
  const std::tuple<Object, Object, std::string> cases[] = {{axis(), axis(), ""},
                                                           {axis(), foreignPart(), "ProductERR_3102"},
                                                           {From(nullptr), axis(), "ProductERR_3102"},
                                                           {part(), part(), ""},
                                                           {foreignPart(), From(nullptr), "ProductERR_3103"},
                                                           {From(nullptr), part(), "ProductERR_3103"},
                                                           {Part("3DPart", "3DShape"), Part("", "3DPart"), ""},
                                                           {Part("", "3DPart"), part(), "ProductERR_3103"},
                                                           {From("SysA"), From("SysA"), ""},
                                                           {From(""), From(nullptr), ""},
                                                           {From("SysA"), From("SysB"), "ProductERR_3104"},
                                                           {From(nullptr), From("SysA"), "ProductERR_3104"}};
  int row = 0;
  for (const auto& [deformed, source, refusal] : cases) {
    SCOPED_TRACE(++row);
    EXPECT_THAT(TryDeform(deformed, source),
                refusal.empty() ? testing::Matcher<HRESULT>(S_OK) : IsRefusedWith(refusal));
    // A refused call must not leave a link behind.
    EXPECT_EQ(SourceOf(deformed).has_value(), refusal.empty());
  }
}

TEST_F(Deformation, LiftsTheRestrictionOfAnXCADReference) {
  const Object source = From("SysA");
  const Object deformed = From("SysA");
  EXPECT_FALSE(IsRestricted(straight));
  EXPECT_TRUE(IsRestricted(source));

  EXPECT_EQ(TryDeform(deformed, source), S_OK);
  // Linking lifts the restriction at both ends. The deformed reference keeps its freedom even
  // after its source is deleted, when the link can no longer be read.
  EXPECT_FALSE(IsRestricted(source));
  EXPECT_FALSE(IsRestricted(deformed));
  EXPECT_EQ(TryDelete(source), S_OK);
  EXPECT_FALSE(IsRestricted(deformed));
}

TEST_F(Deformation, WithoutTheRulesUnlikeReferencesLinkAndStayRestricted) {
  IN_OWN_PROCESS("PRD_INTEGRITY_RULES_FOR_DEFORMABILITY=0");
  const Object source = From("SysA");
  // With the rules on, an axis system and a reference of another kind are refused. Here they link,
  // but the XCAD source stays restricted, so a link alone does not lift the restriction.
  EXPECT_EQ(TryDeform(Reference("Axis", NUQTypeName::kAxisSystemReference), source), S_OK);
  EXPECT_TRUE(IsRestricted(source));
}

}  // namespace
