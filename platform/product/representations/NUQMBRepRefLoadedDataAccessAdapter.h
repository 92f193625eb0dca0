/*
 * Answers which data of a representation reference are loaded, and hands them out by key, by
 * forwarding to its content.
 */
#pragma once

#include "NUQIOmbRepRefLoadedDataAccess.h"
#include "NUQModelerAdapter.h"

/// Answers from the `NUQOmbRepContent` of the extended representation reference.
class NUQMBRepRefLoadedDataAccessAdapter : public NUQModelerAdapter<NUQIOmbRepRefLoadedDataAccess> {
 public:
  HRESULT ListLoadedDataKeys(NUQOmxArray<NUQOmbLoadableDataUniqueKey>& keys) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    if (!content) return E_FAIL;
    keys.AppendAll(content->LoadedKeys());
    return S_OK;
  }

  HRESULT GetLoadedData(NUQOmbLoadableDataUniqueKey key, NUQBaseUnknown_var& data) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    // Overwritten even on failure: without content, or with nothing under the key, the caller's
    // former pointer gives way to null.
    data = content ? content->LoadedData(key) : nullptr;
    return data ? S_OK : E_FAIL;
  }
};
