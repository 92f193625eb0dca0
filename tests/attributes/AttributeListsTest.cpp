/*
 * Exercises the static services that sort parameter lists by attribute name and write them to
 * entities. Each case builds a short list by hand, passes it to a splitting, searching or writing
 * service, and checks the result code together with the outputs. Where entities are written, the
 * stored attributes are read back, so that a partly carried out write shows.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQPsiAttributesServices.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"

using namespace NUQAttr;
using AttributeLists = AssemblyTest;
using Services = NUQPsiAttributesServices;
using Controlled = NUQPsiAuthorizedControlledAttributesServices;

TEST_F(AttributeLists, AreSplitByWhatTheTypeDeclares) {
  const Parameters all{TextParameter(kUsage, "u"), TextParameter(kExternalId, "first"), TextParameter("Colour", "red"),
                       nullptr, TextParameter(kExternalId, "second")};
  Parameters writable, controlled, other;
  // A null type fails. The next call gets the same three output lists, and the exact matches below
  // allow no leftovers from this one.
  EXPECT_EQ(Services::SplitListIntoPublicAndControlledLists(nullptr, all, writable, controlled, other), E_FAIL);
  EXPECT_EQ(Services::SplitListIntoPublicAndControlledLists(TypeNamed(NUQTypeName::kReference), all, writable,
                                                            controlled, other),
            S_OK);
  // The lists count from 1: all[2] is the first kExternalId and all[1] is kUsage. The undeclared
  // "Colour", the null entry and the second kExternalId all land in the third list, in their old
  // order.
  EXPECT_THAT(writable, ElementsAre(all[2]));
  EXPECT_THAT(controlled, ElementsAre(all[1]));
  EXPECT_THAT(other, ElementsAre(all[3], all[4], all[5]));
}

TEST_F(AttributeLists, GiveUpAFlagOnlyWhenItIsTrue) {
  // The first entry of the name decides. With two true flags one is taken out, so null and the
  // second flag are left; with false in front, the true one behind it is not looked at. Text is no
  // flag, even if it reads "true".
  const struct {
    Parameters list;
    HRESULT result;
    bool flag;
    int left;
  } cases[] = {{{}, S_OK, false, 0},
               {{nullptr, FlagParameter(kIsTerminal, true), FlagParameter(kIsTerminal, true)}, S_OK, true, 2},
               {{FlagParameter(kIsTerminal, false), FlagParameter(kIsTerminal, true)}, S_OK, false, 2},
               {{TextParameter(kIsTerminal, "true")}, E_FAIL, false, 1}};
  // Each case is copied, because the call takes entries out of the list.
  for (auto each : cases) {
    // Starts as the opposite of what is expected, so a call that does not write the flag fails the
    // test, also where the result is E_FAIL.
    bool flag = !each.flag;
    EXPECT_EQ(Services::GetAndRemoveTrueBooleanValueInList(kIsTerminal, each.list, flag), each.result);
    EXPECT_EQ(flag, each.flag);
    EXPECT_EQ(each.list.Size(), each.left);
  }
}

TEST_F(AttributeLists, LeaveTheOutputsAloneForAnAbsentName) {
  Parameters list{TextParameter("a", "1"), TextParameter("b", "2"), TextParameter("b", "3")};
  NUQIValue_var value;
  int position = -1;
  // Names are compared with their case: "B" does not find "b", and that still counts as S_OK.
  EXPECT_EQ(Services::GetValueInList("B", list, value, position), S_OK);
  EXPECT_EQ(position, -1);
  // Takes out the first "b", whose value is "2"; the one with "3" stays in the list.
  EXPECT_EQ(Services::GetAndRemoveValueInList("b", list, value), S_OK);
  EXPECT_EQ(Services::RemoveValueInList("c", list), S_OK);
  EXPECT_EQ(value->AsString(), "2");
  EXPECT_THAT(KnowledgeNames(list), ElementsAre("a", "b"));
}

TEST_F(AttributeLists, StopAtAFailedPublicWriteButNotAtAFailedControlledOne) {
  const NUQEntitySR frame(Reference("Frame"));
  const Parameters list{TextParameter(kExternalId, "Chassis"), TextParameter("Colour", "red"),
                        TextParameter(kMajorRevision, "B")};
  // The name is written, "Colour" fails, and the revision behind it is not reached.
  EXPECT_EQ(Services::ValuatePublicList(frame.Get(), list), E_FAIL);
  EXPECT_EQ(NameOf(frame), "Chassis");
  EXPECT_TRUE(Stored(frame, kMajorRevision).IsNone());

  // The same list again: this time the revision is written in spite of the failure before it,
  // which the result still reports.
  EXPECT_EQ(Controlled::ValuateControlledList(frame.Get(), list), E_FAIL);
  EXPECT_EQ(Stored(frame, kMajorRevision), NUQOmxAny("B"));
}

TEST_F(AttributeLists, GetTheStandardNatureUnlessTheProxyHasOne) {
  const NUQIInstance_var proxy = NUQHyxPLMCoreServices::CreateProxy(TypeNamed(NUQTypeName::k3DShape));
  Parameters list;
  // Three calls leave two entries: no proxy and a proxy without a nature add one each, the proxy
  // with "Specification" adds none.
  EXPECT_EQ(Controlled::CheckAndValuateRepresentationNatureAttribute(nullptr, list), S_OK);
  EXPECT_EQ(Controlled::CheckAndValuateRepresentationNatureAttribute(proxy, list), S_OK);
  EXPECT_EQ(proxy->SetValue(kNature, TextParameter("", "Specification")), S_OK);
  EXPECT_EQ(Controlled::CheckAndValuateRepresentationNatureAttribute(proxy, list), S_OK);
  ASSERT_THAT(KnowledgeNames(list), ElementsAre(kNature, kNature));
  EXPECT_EQ(list.Last()->AsString(), "Definition");
}

TEST_F(AttributeLists, MarkBothHalvesOfA3DPartOrNeither) {
  const Object part = Reference("Part");
  const Object shape = Entity(NUQTypeName::k3DShape, "Shape");
  // Without a shape the part must stay unmarked too, hence the look at the part after the failure.
  EXPECT_EQ(Controlled::Valuate3DPartUsageAttribute(part.Get(), nullptr), E_FAIL);
  EXPECT_TRUE(Stored(part, kUsage).IsNone());
  EXPECT_EQ(Controlled::Valuate3DPartUsageAttribute(part.Get(), shape.Get()), S_OK);
  EXPECT_EQ(Stored(part, kUsage), NUQOmxAny("3DPart"));
  EXPECT_EQ(Stored(shape, kUsage), NUQOmxAny("3DPart"));
}
