#pragma once

#include <cstdint>

#include "NUQIPLMNavOccurrence.h"

/// The occurrence trees of a product reference, which live as long as it does. What is no loaded product reference
/// gives E_INVALIDARG.
class NUQRootOccurrenceMgr {
 public:
  /// Appends at most `limit`, the oldest first.
  static HRESULT GetRootOccList(const NUQIPLMNavReference* reference, NUQListPtrNUQIPLMNavOccurrence& roots,
                                std::size_t limit = SIZE_MAX);
  /// One more tree, in constant time: it unfolds where it is looked at. Its root designates `context`.
  static HRESULT CreateAndUnfold(const NUQIPLMNavReference* reference, NUQIPLMNavOccurrence_var& root,
                                 const NUQBaseUnknown* context = nullptr);
};
