#pragma once

#include "NUQOmbDesignation.h"

/// An object together with the place at which it is seen.
class NUQOmbObjectInContext final : public NUQBaseUnknown {
 public:
  /// `object` must be null on entry, and receives one reference. E_INVALIDARG too when nothing at all is given.
  static HRESULT CreateObjectInContext(NUQListPtrNUQIPLMComponent path, NUQIPLMComponent* repInstance,
                                       NUQBaseUnknown* target, NUQOmbObjectInContext*& object) {
    if (object || (path.IsEmpty() && !repInstance && !target)) return E_INVALIDARG;
    object = new NUQOmbObjectInContext({std::move(path), repInstance, target});
    return S_OK;
  }

  const NUQOmbDesignation& GetDesignation() const { return designation_; }

 private:
  explicit NUQOmbObjectInContext(NUQOmbDesignation designation) : designation_(std::move(designation)) {}

  NUQOmbDesignation designation_;
};
