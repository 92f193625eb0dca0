/*
 * Passes product events and modeler messages on to one event channel, and looks up and sends
 * knowledge events. The logging methods hand their arguments to a channel object made for the call
 * and return its answer unchanged. A knowledge event takes two steps: `GetKnowledgeEvent` finds
 * the signature by its name, and `SendKnowledgeEvent` then raises it on the reference behind a
 * target.
 */
#include "NUQPLMPrivateEventServices.h"

#include "NUQIInstance.h"
#include "NUQITypeDictionary.h"
#include "NUQPrdNavigationSteps.h"

namespace {

NUQPLMCommonPrivateEventServices ProductChannel() { return NUQPLMCommonPrivateEventServices(kProductEventChannel); }

}  // namespace

// Takes the object before its father, while the overload for a list takes the father first. The
// channel wants the father first in both cases, hence the swap here.
HRESULT NUQPLMPrivateEventServices::LogProductEvent(const NUQBaseUnknown_var& object, const NUQBaseUnknown_var& father,
                                                    NUQPLMModelerEventEntityType entityType,
                                                    NUQPLMModelerEventActionType action, const bool& flag) {
  return ProductChannel().LogPLMEvent(father.Get(), object.Get(), entityType, action, flag);
}

HRESULT NUQPLMPrivateEventServices::LogProductEvent(const NUQBaseUnknown_var& father,
                                                    const NUQListValNUQBaseUnknown_var& objects,
                                                    NUQPLMModelerEventEntityType entityType,
                                                    NUQPLMModelerEventActionType action, const bool& flag) {
  return ProductChannel().LogPLMEvent(father.Get(), objects, entityType, action, flag);
}

HRESULT NUQPLMPrivateEventServices::LogProductEvent(const NUQBaseUnknown_var& object,
                                                    NUQPLMModelerEventActionType action) {
  return ProductChannel().LogPLMEvent(object.Get(), action);
}

HRESULT NUQPLMPrivateEventServices::LogProductMessageEvent(const NUQBaseUnknown_var& object,
                                                           NUQPLMModelerMessage* first, NUQPLMModelerMessage* second) {
  return ProductChannel().LogModelerMessage(object.Get(), first, second);
}

// The first signature with the given name wins. `event` is written only on success, so a caller
// must not rely on it after E_FAIL.
HRESULT NUQPLMPrivateEventServices::GetKnowledgeEvent(std::string_view name, NUQIHyxSignature*& event) {
  // The dictionary is fetched on the first call and the same pointer serves all later ones.
  static NUQITypeDictionary* const types = NUQGlobalFunctions::GetTypeDictionary();
  const NUQHandle<NUQIFunctionDictionary> functions = types;
  if (!functions) return E_FAIL;

  NUQListValNUQBaseUnknown_var signatures;
  functions->ListSignatures(NUQPackageEvents, signatures);
  // The handle is a copy and not const, because `Detach` empties it to pass its reference on to
  // the caller.
  for (NUQIHyxSignature_var signature : signatures) {
    if (signature && signature->Name() == name) {
      event = signature.Detach();
      return S_OK;
    }
  }
  return E_FAIL;
}

// There is no result to check: without an argument, an event or a reference for the target,
// nothing is sent.
void NUQPLMPrivateEventServices::SendKnowledgeEvent(const NUQBaseUnknown_var& target,
                                                    const NUQBaseUnknown_var& argument,
                                                    const NUQIHyxSignature_var& event) {
  if (!argument || !event) return;
  if (const auto reference = ReferenceObjectOf<NUQIInstance>(target)) {
    reference->AdviseSpecificEvent(*event, {argument});
  }
}
