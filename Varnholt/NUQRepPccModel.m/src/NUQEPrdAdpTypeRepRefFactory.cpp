/*
 * Creates a representation reference through the current client core, gets its interface and
 * announces the creation on the product event channel. The caller's pointer is written only after
 * all three have succeeded.
 */
#include "NUQIPrdAdpTypeRepRefFactory.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPLMTypeH.h"
#include "NUQPLMTypeNames.h"
#include "NUQRegistration.h"

/// Makes bare representation references through the client core.
class NUQEPrdAdpTypeRepRefFactory final : public NUQIPrdAdpTypeRepRefFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateRepReference(NUQIPsiRepresentationReference*& representation) override {
    NUQIAdpType* type = NUQPLMTypeH(NUQTypeName::kRepReference).GetIAdpType();
    NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
    if (!type || !transaction) return E_FAIL;
    NUQEntitySR entity;
    NUQ_RETURN_IF_FAILED(transaction->CreateEntity(*type, nullptr, nullptr, entity));

    NUQIPsiRepresentationReference_var created;
    NUQ_RETURN_IF_FAILED(entity->QueryInterface(created.Out()));
    // Logged once the interface is at hand, since the event carries the new object; a failure to
    // log makes the whole call fail.
    const NUQPLMCommonPrivateEventServices events(kProductEventChannel);
    NUQ_RETURN_IF_FAILED(events.LogPLMEvent(nullptr, created.Get(), NUQPLMModelerEventEntityType::RepReference,
                                            NUQPLMModelerEventActionType::Create, true));
    // Hands the reference over to the caller, who has to release it.
    representation = created.Detach();
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdAdpTypeRepRefFactory, ClassKind::Stateless, "NUQPsiPLMFactory");
NUQ_BIND_BOA(NUQIPrdAdpTypeRepRefFactory, NUQEPrdAdpTypeRepRefFactory);
