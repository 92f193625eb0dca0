/*
 * Both operations resolve the reference to its loaded entity first and stop with E_INVALIDARG,
 * before any output is written, when there is none.
 */
#include "NUQRootOccurrenceMgr.h"

#include "NUQIPLMNavReference.h"
#include "NUQOccurrence.h"

HRESULT NUQRootOccurrenceMgr::GetRootOccList(const NUQIPLMNavReference* reference,
                                             NUQListPtrNUQIPLMNavOccurrence& roots, std::size_t limit) {
  const NUQEntity* entity = NUQEntity::Loaded(reference);
  if (!entity) return E_INVALIDARG;
  // The roots go behind whatever the list already holds, and `limit` counts only the ones added
  // here.
  roots.AppendAll(NUQOccurrence::RootsOf(*entity, limit));
  return S_OK;
}

HRESULT NUQRootOccurrenceMgr::CreateAndUnfold(const NUQIPLMNavReference* reference, NUQIPLMNavOccurrence_var& root,
                                              const NUQBaseUnknown* context) {
  NUQEntity* entity = NUQEntity::Loaded(reference);
  if (!entity) return E_INVALIDARG;
  root = &NUQOccurrence::CreateRoot(*entity, context);
  return S_OK;
}
