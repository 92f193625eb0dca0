/*
 * Keeps the components of the elements it is given, in the order they were added, and hands out
 * the last one, their number or the whole list.
 */
#include "NUQPrdUFOClientCorePath.h"

#include "NUQRegistration.h"

HRESULT NUQPrdUFOClientCorePath::AddElement(NUQBaseUnknown* element) {
  if (!element) return E_FAIL;
  // An interface may go with the caller's handle; its component stays.
  elements_.push_back(element->GetImpl());
  return S_OK;
}

HRESULT NUQPrdUFOClientCorePath::RemoveAllElements() {
  elements_.clear();
  return S_OK;
}

// An empty path fails and leaves `element` as it was.
HRESULT NUQPrdUFOClientCorePath::GetLastElement(NUQBaseUnknown*& element) const {
  if (elements_.empty()) return E_FAIL;
  element = NUQBaseUnknown_var(elements_.back()).Detach();
  return S_OK;
}

int NUQPrdUFOClientCorePath::GetSize() const { return static_cast<int>(elements_.size()); }

// Replaces whatever the caller's list held, and succeeds for an empty path too.
HRESULT NUQPrdUFOClientCorePath::GetElements(NUQListPtrNUQBaseUnknown& elements) const {
  elements = NUQListPtrNUQBaseUnknown(elements_.begin(), elements_.end());
  return S_OK;
}

NUQ_DEFINE_PLAIN(NUQPrdUFOClientCorePath, "NUQnull");
NUQ_BIND_BOA(NUQIPLMClientCorePath, NUQPrdUFOClientCorePath);
