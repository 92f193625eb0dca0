#include "NUQIPsiInternalBasicRepRefFactory.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdRepReferenceFactoryBase.h"
#include "NUQRegistration.h"

/// The factory of representations without streams. Nothing else of its adaptor can be reached.
class NUQEPsiInternalBasicRepRefFactory final : public NUQPrdRepReferenceFactoryBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepReferenceType(NUQUnicodeString& typeName, std::string_view) const override {
    typeName = NUQTypeName::kRepReference;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiInternalBasicRepRefFactory, ClassKind::Forwarded, "NUQPsiPLMFactory");
NUQ_BIND_TIE(NUQIPsiInternalBasicRepRefFactory, NUQEPsiInternalBasicRepRefFactory);
