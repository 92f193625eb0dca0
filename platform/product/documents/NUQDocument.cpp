/*
 * Hooks each document's late type under "NUQDocument" and serves the roots through an extension
 * bound to that name.
 */
#include "NUQDocument.h"

#include "NUQIDocRoots.h"
#include "NUQRegistration.h"

NUQDocument::NUQDocument(std::string_view lateType) : NUQObject(lateType) {
  constexpr std::string_view kRoot = "NUQDocument";
  NUQMetaClass* type = NUQObject::GetMetaObject();
  // Types already below the root keep their base, so later documents of the same type change
  // nothing.
  if (!type->IsAKindOf(kRoot)) type->SetBase(qzl::internal::fct_FindMetaObject(kRoot));
}

class NUQEDocRootsOnDocument final : public NUQIDocRoots {
  NUQ_DECLARE_CLASS;

 public:
  std::unique_ptr<NUQListValNUQBaseUnknown_var> GiveDocRoots() const override {
    const NUQHandle<NUQDocument> document = this;
    // The caller owns a new list, and changes to it do not reach the document.
    return document ? std::make_unique<NUQListValNUQBaseUnknown_var>(document->roots) : nullptr;
  }
};
NUQ_DEFINE_EXTENSION(NUQEDocRootsOnDocument, ClassKind::Stateless, "NUQDocument");
NUQ_BIND_BOA(NUQIDocRoots, NUQEDocRootsOnDocument);
