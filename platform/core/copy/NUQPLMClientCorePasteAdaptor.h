/*
 * Answers the two simpler operations of the paste interface, so that a derived class has to write
 * just the paste with a path.
 */
#pragma once

#include "NUQIPLMClientCorePaste.h"

/// Leaves a modeler only the paste with a path to write.
class NUQPLMClientCorePasteAdaptor : public NUQIPLMClientCorePaste {
 public:
  HRESULT GetImpactedObjects(const NUQListValNUQBaseUnknown_var&, const NUQFormat*,
                             NUQListPtrIUnknown& impacted) const override {
    if (IsNull()) return E_FAIL;
    impacted.Append(GetImpl());
    return S_OK;
  }

  using NUQIPLMClientCorePaste::Paste;
  HRESULT Paste(const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                NUQListValNUQBaseUnknown_var& pasted) override {
    // A null path means that copied instances keep their own position.
    return Paste(objects, format, pasted, nullptr);
  }
};
