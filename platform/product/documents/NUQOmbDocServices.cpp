/*
 * Answers from the representation content that holds the document at the moment of the call, with
 * nothing stored here.
 */
#include "NUQOmbDocServices.h"

#include "NUQDocument.h"
#include "NUQOmbRepContent.h"

HRESULT NUQOmbDocServices::NUQOmbGetDocumentReleaseSet(const NUQBaseUnknown* document, bool& isInReleaseSet) {
  if (!NUQHandle<NUQDocument>(document)) return E_INVALIDARG;
  isInReleaseSet = NUQOmbRepContent::Holding(document) != nullptr;
  return S_OK;
}
