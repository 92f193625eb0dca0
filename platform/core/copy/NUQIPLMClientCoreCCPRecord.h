#pragma once

#include "NUQIPLMClientCoreCCPAtom.h"

/// What one copy or cut has taken. It can be pasted any number of times.
class NUQIPLMClientCoreCCPRecord : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreCCPRecord);

 public:
  /// Appends one atom for each object, in the order in which they were selected.
  virtual HRESULT GetAtoms(NUQListPtrNUQIPLMClientCoreCCPAtom& atoms) const = 0;
};

using NUQIPLMClientCoreCCPRecord_var = NUQHandle<NUQIPLMClientCoreCCPRecord>;
