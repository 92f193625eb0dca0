#include "NUQPrdCnxIterator.h"

#include <array>

#include "NUQDiagnostics.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

NUQPrdCnxIterator::NUQPrdCnxIterator(NUQBaseUnknown_var reference) : reference_(std::move(reference)) {
  if (!reference_) NUQFatalErrorSimple("!!ispReference");
}

HRESULT NUQPrdCnxIterator::Next(NUQBaseUnknown*& connection) {
  if (connection) return E_INVALIDARG;
  if (position_ == 1 && FAILED(FillList())) return E_FAIL;
  if (position_ > connections_.Size() || !connections_[position_]) return E_FAIL;
  return connections_[position_++]->QueryComponent(CLSID_NUQBaseUnknown, connection);
}

HRESULT NUQPrdCnxIterator::FillList() {
  // The query appends, and may have left a part of its answer when it last failed.
  connections_.RemoveAll();
  const NUQIPLMClientCoreReference_var reference = NUQPsiPCCServices::GetBaseEntity(reference_.Get());
  return reference ? reference->ListChildrenOfTypes(std::array{NUQPLMCoreType::Connection}, connections_) : E_FAIL;
}

NUQ_DEFINE_PLAIN(NUQPrdCnxIterator, "NUQnull");
NUQ_BIND_BOA(NUQIPrdIterator, NUQPrdCnxIterator);
