#include "NUQIPsiRepRefDataAccess.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"
#include "PLMIRepReferenceDataAccess.h"

/// The loaded data of a representation reference.
class NUQEPsiRepRefDataAccess2 final : public NUQIPsiRepRefDataAccess {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetLoadedData(NUQBaseUnknown*& data) const override {
    const PLMIRepReferenceDataAccess_var access = this;
    return access ? access->GetLoadedData(data) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepRefDataAccess2, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiRepRefDataAccess, NUQEPsiRepRefDataAccess2);
