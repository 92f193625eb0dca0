#include "NUQIPsiRepRefApplicativeDataAccess.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"
#include "PLMIRepReferenceApplicativeDataAccess.h"

/// The applicative containers of a representation reference.
class NUQEPsiRepRefApplicativeDataAccess2 final : public NUQIPsiRepRefApplicativeDataAccess {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateApplicativeContainer(NUQBaseUnknown*& container, std::string_view lateType, const IID& iid,
                                     std::string_view baseType, std::string_view name) override {
    const PLMIRepReferenceApplicativeDataAccess_var access = this;
    if (!access) return E_FAIL;
    const HRESULT result = access->CreateApplicativeContainer(container, lateType, iid, baseType, name);
    return FAILED(result) ? E_FAIL : result;
  }

  HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                       NUQBaseUnknown*& container) const override {
    const PLMIRepReferenceApplicativeDataAccess_var access = this;
    if (!access) return E_FAIL;
    const HRESULT result = access->RetrieveApplicativeContainer(name, iid, container);
    return FAILED(result) && result != E_NOINTERFACE ? E_FAIL : result;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepRefApplicativeDataAccess2, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiRepRefApplicativeDataAccess, NUQEPsiRepRefApplicativeDataAccess2);
