#include "NUQPLMOccurrenceWrapper.h"

#include "NUQOccurrence.h"

bool NUQPLMOccurrenceWrapper::IsValid() const {
  return NUQOccurrence::From(occurrence_.Get()) && !occurrence_->IsNull();
}

HRESULT NUQPLMOccurrenceWrapper::ScanChildren(NUQPLMOccurrenceWrapperIterator& children, NUQPLMCoreType type) const {
  children = {};
  NUQOccurrence* node = NUQOccurrence::From(occurrence_.Get());
  if (!node || !node->Reference()) return E_FAIL;
  for (NUQEntity* instance : node->Reference()->Children(type)) {
    if (const NUQOmxSR<NUQOccurrence> child = node->Child(instance)) children.occurrences_.Append(child);
  }
  return S_OK;
}

NUQIPLMNavRepInstance_var NUQPLMOccurrenceWrapper::GetRelatedRepInstance() const {
  const NUQOccurrence* node = NUQOccurrence::From(occurrence_.Get());
  return node ? node->Instance() : nullptr;
}

HRESULT NUQPLMOccurrenceWrapperIterator::Next(NUQPLMOccurrenceWrapper& child) {
  if (yielded_ == occurrences_.Size()) return E_FAIL;
  child = NUQPLMOccurrenceWrapper(occurrences_[++yielded_].Get());
  return S_OK;
}
