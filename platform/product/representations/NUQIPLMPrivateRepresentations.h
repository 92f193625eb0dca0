#pragma once

#include <string_view>

#include "NUQIPrdIterator.h"
#include "NUQIPsiPrivateRepresentation.h"

/// The private representations of a product reference, in creation order. Pointers that are handed out carry one
/// reference, and must be null on entry.
class NUQIPLMPrivateRepresentations : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPrivateRepresentations);

 public:
  /// `typeName` is "LPPrivateRepReference", which an empty name stands for, or a subtype; `content` is the late type
  /// of the main stream. When the customer's rule fails, the representation is handed out with that failure.
  virtual HRESULT CreatePrivateRepresentation(std::string_view typeName, std::string_view content,
                                              NUQIPsiPrivateRepresentation*& representation) = 0;
  /// Deletes it with its instance.
  virtual HRESULT RemovePrivateRepresentation(NUQBaseUnknown* representation) = 0;
  /// Runs over those that exist now. Past the end it answers E_INVALIDARG.
  virtual HRESULT Iterator(NUQIPrdIterator*& iterator) const = 0;
  virtual HRESULT Count(int& count) const = 0;
  /// Appends.
  virtual HRESULT List(NUQOmxVector<NUQIPsiPrivateRepresentation_var>& representations) const = 0;
};

using NUQIPLMPrivateRepresentations_var = NUQHandle<NUQIPLMPrivateRepresentations>;
