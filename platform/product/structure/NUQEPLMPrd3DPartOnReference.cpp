#include "NUQEntity.h"
#include "NUQIPLMPrd3DPart.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

class NUQEPLMPrd3DPartOnReference final : public NUQIPLMPrd3DPart {
  NUQ_DECLARE_CLASS;

 public:
  /// The creation entry. 3D parts share their late type with all references, so it declines the others.
  static IUnknown* CreateOn3DPart(NUQBaseUnknown* reference, NUQBaseUnknown*) {
    if (NUQEntity::Of(reference).Text(NUQAttr::kUsage) != NUQAttrValue::kUsage3DPart) return nullptr;
    return qzl::internal::CreateBOA<NUQIPLMPrd3DPart, NUQEPLMPrd3DPartOnReference>(reference);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMPrd3DPartOnReference, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Reference));
NUQ_FILL_FUNCTION(NUQFillDictionary::Register(NUQEPLMPrd3DPartOnReference::MetaObject(), NUQIPLMPrd3DPart::MetaObject(),
                                              NUQEPLMPrd3DPartOnReference::CreateOn3DPart));
