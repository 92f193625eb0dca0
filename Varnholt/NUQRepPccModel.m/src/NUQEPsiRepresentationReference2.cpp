#include "NUQIOmbRepRefLoadingStatus.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdRepresentationType.h"
#include "NUQRegistration.h"
#include "PLMIRepReference.h"

/// The type and the instances of a representation reference.
class NUQEPsiRepresentationReference2 final : public NUQIPsiRepresentationReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepresentationType(NUQUnicodeString& type) const override {
    const NUQIOmbRepRefLoadingStatus_var streams = this;
    NUQOmbStreamDescriptor main;
    if (!streams || FAILED(streams->GetMainStreamDescriptor(main))) return E_FAIL;
    // Only statuses heed `NUQOmbVariables::DisableNonORMEXLateTyping`.
    type = NUQPrdRepresentationType::Of(main, /*namesForeignDocuments=*/true);
    return S_OK;
  }

  bool IsNativeRepresentation() const override {
    NUQUnicodeString type;
    return SUCCEEDED(GetRepresentationType(type)) && NUQPrdRepresentationType::IsNative(type, this).value_or(false);
  }

  HRESULT ListInstances(NUQListValNUQBaseUnknown_var& instances) const override {
    const PLMIRepReference_var reference = this;
    return reference ? reference->ListInstances(instances) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepresentationReference2, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiRepresentationReference, NUQEPsiRepresentationReference2);
