#pragma once

#include "NUQHandle.h"

/// An object in its context: the root reference, then the instances from the top down.
class NUQIPLMClientCorePath : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCorePath);

 public:
  /// E_FAIL for null.
  virtual HRESULT AddElement(NUQBaseUnknown* element) = 0;
  virtual HRESULT RemoveAllElements() = 0;
  /// `element` carries one reference. E_FAIL when the path is empty.
  virtual HRESULT GetLastElement(NUQBaseUnknown*& element) const = 0;
  virtual int GetSize() const = 0;
  /// `elements` becomes a copy of the path.
  virtual HRESULT GetElements(NUQListPtrNUQBaseUnknown& elements) const = 0;
};

using NUQIPLMClientCorePath_var = NUQHandle<NUQIPLMClientCorePath>;
using NUQListPtrNUQIPLMClientCorePath = NUQListPtr<NUQIPLMClientCorePath>;
