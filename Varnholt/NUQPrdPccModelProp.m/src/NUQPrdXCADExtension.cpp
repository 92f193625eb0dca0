#include "NUQHyxGlobalFunctions.h"
#include "NUQIInstanceDelegation.h"
#include "NUQIPLMClientCoreExtension.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"
#include "NUQZmoInstanceExtensionAdapter.h"

/// Shows the two origins of an external-CAD extension to the knowledge language, and none of its other attributes.
class NUQPrdXCADExtension final : public NUQPrdInstanceExtensionAdapter {
  NUQ_DECLARE_CLASS;

 public:
  NUQIValue_var GetValue(std::string_view name) const override {
    if (name != NUQAttr::kCADOrigin && name != NUQAttr::kCADFileOrigin) return nullptr;
    const NUQIPLMClientCoreExtension_var extension = this;
    NUQListValNUQUnicodeString texts;
    if (!extension || FAILED(extension->GetStrings({NUQString(name)}, texts, uDefaultKey))) return nullptr;

    static const NUQIHyxParmFactory* const factory = NUQHyxGlobalFunctions::GetVolatileFactory();
    NUQIValue_var origin = factory && texts.Size() == 1 ? factory->CreateString(name, texts.First()) : nullptr;
    if (!origin || name == NUQAttr::kCADFileOrigin) return origin;
    return factory->CreateList("Returned list", {origin});
  }
};
NUQ_DEFINE_EXTENSION(NUQPrdXCADExtension, ClassKind::Stateless, NUQLateType::kXCADExtension,
                     NUQLateType::kXCADRepExtension);
NUQ_BIND_TIE(NUQIInstanceDelegation, NUQPrdXCADExtension);
NUQ_BIND_BOA(NUQIInstanceExtension, NUQPrdXCADExtension);
