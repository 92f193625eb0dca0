#include "NUQIPrdInstanceFactoryForFDBIProtected.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMClientCoreProtected.h"
#include "NUQRegistration.h"

/// Instantiates a reference under a logical identifier of the caller's choice.
class NUQEPrdInstanceFactoryForFDBIProtected final : public NUQIPrdInstanceFactoryForFDBIProtected {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateInstanceWithLogicalId(const NUQIPLMProducts_var& reference, const NUQPLMID& logicalId,
                                      NUQIPrdObject_var& instance) override {
    if (!reference || instance) return E_INVALIDARG;
    const NUQIPLMProducts_var parent = this;
    if (!parent) return E_FAIL;
    NUQBaseUnknown_var added;
    NUQ_RETURN_IF_FAILED(parent->AddProduct(reference.Get(), added.Out(), NUQIPrdObject::ClassId()));
    if (!added) return E_FAIL;

    NUQEntitySR entity;
    NUQ_RETURN_IF_FAILED(added->QueryInterface(entity.Out()));
    NUQ_RETURN_IF_FAILED(NUQPLMClientCoreProtected::IdentificationHandler::AssignLogicalId(
        entity.Get(), logicalId.AsSimple().GetLogicalIdAsString()));
    instance = added;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdInstanceFactoryForFDBIProtected, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdInstanceFactoryForFDBIProtected, NUQEPrdInstanceFactoryForFDBIProtected);
