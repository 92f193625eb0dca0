// The operations of the navigation adaptors that lead to occurrences.

#include "NUQMBPLMNavInstanceAdapter.h"
#include "NUQMBPLMNavReferenceAdapter.h"
#include "NUQMBPLMNavRepInstanceAdapter.h"
#include "NUQOccurrenceSearch.h"

namespace {

// Serves product and representation instances alike. The instance is not searched for itself: the
// search walks its father's occurrences within `context`, and each is asked for the child that
// belongs to the instance. If the father occurs three times there and each has such a child, three
// entries are appended.
template <class Interface>
HRESULT ListOccurrencesOf(NUQEntity& instance, const NUQBaseUnknown* context, NUQListPtr<Interface>& occurrences) {
  if (!instance.Father()) return E_FAIL;
  NUQOccurrenceSearch fathers(*instance.Father(), context);
  while (const NUQOmxSR<NUQOccurrence> father = fathers.Next()) {
    // A child that does not answer `Interface` is passed over without ending the walk or changing
    // the result.
    if (NUQOmxSR<Interface> occurrence{father->Child(&instance)}) occurrences.Append(std::move(occurrence));
  }
  return S_OK;
}

}  // namespace

// A reference is searched for directly, with no detour through a father, and the search ends at
// the first null.
HRESULT NUQMBPLMNavReferenceAdapter::ListRelatedOccurrences(const NUQBaseUnknown* context,
                                                            NUQListPtrNUQIPLMNavOccurrence& occurrences) const {
  if (IsNull()) return E_FAIL;
  NUQOccurrenceSearch search(NUQEntity::Of(this), context);
  while (const NUQOmxSR<NUQOccurrence> occurrence = search.Next()) {
    occurrences.Append(NUQOmxSR<NUQIPLMNavOccurrence>(occurrence));
  }
  return S_OK;
}

HRESULT NUQMBPLMNavInstanceAdapter::ListRelatedOccurrences(const NUQBaseUnknown* context,
                                                           NUQListPtrNUQIPLMNavOccurrence& occurrences) const {
  return ListOccurrencesOf(NUQEntity::Of(this), context, occurrences);
}

HRESULT NUQMBPLMNavInstanceAdapter::GetFirstLevelOccurrence(const NUQIPLMNavOccurrence* father,
                                                            NUQIPLMNavOccurrence*& occurrence) const {
  // Cleared first, so that the caller finds null on the failures below.
  occurrence = nullptr;
  NUQOccurrence* node = NUQOccurrence::From(father);
  if (!node) return E_INVALIDARG;
  const NUQOmxSR<NUQOccurrence> child = node->Child(&NUQEntity::Of(this));
  // `child` holds its own reference until the end of the method, which keeps the occurrence alive
  // while the caller's pointer is obtained.
  return child ? child->QueryInterface(occurrence) : E_FAIL;
}

HRESULT NUQMBPLMNavRepInstanceAdapter::ListRelatedRepOccurrences(const NUQBaseUnknown* context,
                                                                 NUQListPtrNUQIPLMNavRepOccurrence& occurrences) const {
  return ListOccurrencesOf(NUQEntity::Of(this), context, occurrences);
}
