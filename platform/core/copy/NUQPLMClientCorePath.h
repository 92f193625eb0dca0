/*
 * Implements a path as a list of handles, which keep the elements alive as long as the path does;
 * it does not check that they lead from one to the next.
 */
#pragma once

#include "NUQIPLMClientCorePath.h"

/// A path that holds its elements.
class NUQPLMClientCorePath final : public NUQIPLMClientCorePath {
 public:
  explicit NUQPLMClientCorePath(NUQListValNUQBaseUnknown_var elements = {}) : elements_(std::move(elements)) {}

  HRESULT AddElement(NUQBaseUnknown* element) override {
    if (!element) return E_FAIL;
    elements_.Append(element);
    return S_OK;
  }

  HRESULT RemoveAllElements() override {
    elements_.RemoveAll();
    return S_OK;
  }

  HRESULT GetLastElement(NUQBaseUnknown*& element) const override {
    if (elements_.IsEmpty()) return E_FAIL;
    // The temporary handle gives up its reference here, so the caller must release the element.
    element = NUQBaseUnknown_var(elements_.Last()).Detach();
    return S_OK;
  }

  int GetSize() const override { return elements_.Size(); }

  HRESULT GetElements(NUQListPtrNUQBaseUnknown& elements) const override {
    // Replaces what the caller's list held; it does not append.
    elements = NUQListPtrNUQBaseUnknown(elements_.begin(), elements_.end());
    return S_OK;
  }

 private:
  NUQListValNUQBaseUnknown_var elements_;
};
