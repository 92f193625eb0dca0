#include "NUQIPsiInternalBasicRepRefFactory.h"
#include "NUQPLMRepresentationsServices.h"
#include "NUQPrdRepCreation.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQPsiPLMFactory.h"
#include "NUQRegistration.h"
#include "PLMRepReferenceFactoryAdapter.h"

/// The product modeler's answers to the platform's factory, except for the type.
class NUQPrdRepReferenceFactoryBase : public NUQPrdWithModelerKey<PLMRepReferenceFactoryAdapter> {
 public:
  NUQString GetModelerName(std::string_view typeName) const override { return typeName.empty() ? "" : "PRODUCT"; }
  void SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names) const override {
    NUQPLMRepresentationsServices::SetAdditionalAuthorizedControlledAttributes(names);
  }
  bool UsesBusinessLogic() const override { return true; }
};

/// The factory whose types follow the format.
class PLMERepresentationReferenceFactory final : public NUQPrdRepReferenceFactoryBase {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepReferenceType(NUQUnicodeString& typeName, std::string_view format) const override {
    typeName = NUQPrdRepCreation::TypeForFormat(format);
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(PLMERepresentationReferenceFactory, ClassKind::Stateless, "NUQPsiPLMFactory");
NUQ_BIND_BOA(PLMIRepresentationReferenceFactory, PLMERepresentationReferenceFactory);
NUQ_REGISTER_CREATION("PLMProductRepFactoryImpl",
                      NUQPsiPLMFactory::CreateFactoryObject<PLMIRepresentationReferenceFactory>);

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
