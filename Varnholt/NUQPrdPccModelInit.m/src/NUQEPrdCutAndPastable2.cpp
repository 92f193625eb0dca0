#include "NUQICutAndPastable.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// Product objects offer nothing to the clipboard protocol of documents: the client core copies and pastes them.
class NUQEPrdCutAndPastable2 final : public NUQICutAndPastable {
  NUQ_DECLARE_CLASS;

 public:
  NUQListPtrNUQFormat ListCopyFormats(const Objects&) const override { return {}; }
  int CopyObjects(const Objects&, const NUQFormat*) override { return 0; }
  NUQBaseUnknown_var GetPasteTarget(const NUQFormat*) const override { return nullptr; }
  NUQListPtrNUQFormat ListPasteFormats(const Objects&) const override { return {}; }
  Objects PasteObjects(Objects, Objects&, const NUQFormat*) override { return {}; }
  int CutObjects(const Objects&, const NUQFormat*) override { return 0; }
  int DeleteObjects(const Objects&) override { return 0; }
  NUQListPtrNUQFormat ListLinkFormats(const Objects&) const override { return {}; }
  Objects LinkObjects(const Objects&, const NUQFormat*) override { return {}; }
  NUQListPtrNUQFormat ListMoveFormats(const Objects&) const override { return {}; }
  int MoveObjectsIn(const Objects&, const NUQFormat*) override { return 0; }
  int MoveObjectsOut(const Objects&, const NUQFormat*) override { return 0; }
};
NUQ_DEFINE_EXTENSION(NUQEPrdCutAndPastable2, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kInstance,
                     NUQLateType::kRepInstance, NUQLateType::kPort);
NUQ_BIND_BOA(NUQICutAndPastable, NUQEPrdCutAndPastable2);
