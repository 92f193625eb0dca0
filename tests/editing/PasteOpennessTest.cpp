/*
 * Checks when a paste is handed over to another module that has registered for the type of a
 * copied object. ForeignPaste plays that module and records each list it is offered; the fixture
 * registers it for the type of Pipe but not for that of Bolt. The tests then compare `offers` and
 * the children of the target to see who did the paste. A reference and a representation choose by
 * different rules.
 */
#include "Clipboard.h"
#include "NUQICutAndPastable.h"
#include "RepresentationBuilder.h"
#include "ScopedComponent.h"

using namespace Clipboard;

namespace {

/// Another module's paste, which keeps the lists that it is offered.
struct ForeignPaste final : NUQICutAndPastable {
  Objects PasteObjects(Objects objects, Objects& pasted, const NUQFormat*) override {
    // Appends before the move below, which would leave `objects` without its elements. Reporting
    // the first offered object lets a test recognize that the result came from here.
    pasted.Append(objects.First());
    offers.push_back(std::move(objects));
    return {};
  }

  NUQListPtrNUQFormat ListCopyFormats(const Objects&) const override { return {}; }
  int CopyObjects(const Objects&, const NUQFormat*) override { return 0; }
  Object GetPasteTarget(const NUQFormat*) const override { return nullptr; }
  NUQListPtrNUQFormat ListPasteFormats(const Objects&) const override { return {}; }
  int CutObjects(const Objects&, const NUQFormat*) override { return 0; }
  int DeleteObjects(const Objects&) override { return 0; }
  NUQListPtrNUQFormat ListLinkFormats(const Objects&) const override { return {}; }
  Objects LinkObjects(const Objects&, const NUQFormat*) override { return {}; }
  NUQListPtrNUQFormat ListMoveFormats(const Objects&) const override { return {}; }
  int MoveObjectsIn(const Objects&, const NUQFormat*) override { return 0; }
  int MoveObjectsOut(const Objects&, const NUQFormat*) override { return 0; }

  std::vector<Objects> offers;
};

class PasteOpenness : public AssemblyTest {
 protected:
  const Object assembly = Reference("Asm");
  const Object bolt = Reference("Bolt");
  const Object pipe =
      Reference("Pipe", NUQPLMType::Declare({.name = "Bent Steel Pipe", .base = NUQTypeName::kReference}).Name());
  const NUQOmxSR<ForeignPaste> foreign = NUQMake<ForeignPaste>();
  // The name ends in the type name of the pipe with its blanks turned into underscores. It comes
  // after `foreign` because its initializer needs that object.
  const decltype(ScopedComponent({}, {})) registration = ScopedComponent("PrdCCPOpeness_Bent_Steel_Pipe", foreign);
};

TEST_F(PasteOpenness, OnAReferenceLooksAtTheFirstAtomOfEachRecord) {
  // The first record starts with a bolt, the other two with a pipe. One match is enough to hand
  // over all three, and two matches still make a single offer.
  const Objects records{Copy({{bolt}}), Copy({{pipe}}), Copy({{pipe}})};
  Objects pasted;
  EXPECT_EQ(As<NUQIPLMClientCorePaste>(assembly)->Paste(records, &kFormat, pasted), S_OK);
  EXPECT_THAT(pasted, ElementsAre(records.First()));
  EXPECT_THAT(Children(assembly), IsEmpty());

  // Here the pipe is only the second atom of its record, so the assembly pastes both itself and
  // the number of offers stays at one.
  EXPECT_EQ(TryPaste(assembly, Copy({{bolt}, {pipe}})), S_OK);
  EXPECT_THAT(ChildNames(assembly), ElementsAre("Bolt.1", "Pipe.1"));
  EXPECT_THAT(foreign->offers, ElementsAre(records));
}

TEST_F(PasteOpenness, OnARepresentationLooksAtEveryAtomUntilOneIsTaken) {
  const NUQIPLMClientCorePaste_var target = Rep::Attach(assembly, Rep::Shape("Shape"));
  // The plain `bolt` is no record and does not stop the search. The match is the second atom of
  // the record; the third, also a pipe, brings no second offer.
  const Objects records{bolt, Copy({{bolt}, {pipe}, {pipe}})};
  const NUQFormat text("Text");
  Objects pasted;

  EXPECT_EQ(target->Paste(records, nullptr, pasted), E_FAIL);
  EXPECT_EQ(target->Paste(records, &text, pasted), E_FAIL);
  // An empty list throws here, whereas a reference answers it with E_INVALIDARG.
  EXPECT_THROW(std::ignore = target->Paste({}, &kFormat, pasted), NUQInternalError);
  EXPECT_EQ(target->Paste(records, &kOpenFormat, pasted), S_OK);
  EXPECT_THAT(foreign->offers, ElementsAre(records));
}

}  // namespace
