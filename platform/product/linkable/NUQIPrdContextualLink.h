#pragma once

#include "NUQILinkableObject.h"

/// A link from a context to an input elsewhere in the same structure. It answers `NUQIPLOUnfold` too.
class NUQIPrdContextualLink : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdContextualLink);

 public:
  /// The product linkable object of the input.
  virtual HRESULT GetLinkedObject(NUQILinkableObject_var& input) const = 0;
};
using NUQIPrdContextualLink_var = NUQHandle<NUQIPrdContextualLink>;
