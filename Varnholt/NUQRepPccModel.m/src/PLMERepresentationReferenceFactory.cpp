#include "NUQPrdRepCreation.h"
#include "NUQPrdRepReferenceFactoryBase.h"
#include "NUQPsiPLMFactory.h"
#include "NUQRegistration.h"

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
