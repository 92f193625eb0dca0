#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPrivateRepresentation.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

/// Makes a representation reference known as a private one.
class NUQEPsiPrivateRepresentation final : public NUQIPsiPrivateRepresentation {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetDiscipline(NUQUnicodeString& discipline) const override {
    const NUQIPsiModelAttributes_var attributes = this;
    return attributes ? attributes->GetStringSva(NUQAttr::kDiscipline, discipline) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiPrivateRepresentation, ClassKind::Stateless, "LPPrivateRepReference",
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiPrivateRepresentation, NUQEPsiPrivateRepresentation);
