#pragma once

#include "NUQIPrdIterator.h"
#include "NUQIPrdObject.h"

/// A path of instances below a reference that the legacy repositioning model lets move.
class NUQIPLMMovableSubPath : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMMovableSubPath);

 public:
  /// `path` becomes the instances, the top one first. E_FAIL once one of them is deleted or unloaded.
  virtual HRESULT GetInstancePath(NUQListValNUQIPrdObject_var& path) const = 0;
};

/// What the legacy repositioning model lets move below a product reference. Every product reference answers it.
class NUQIPLMRepositionableDefinition : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMRepositionableDefinition);

 public:
  virtual HRESULT HasMovableSubPaths(bool& hasAny) const = 0;
  /// Yields an `NUQIPLMMovableSubPath` for each, as they are now: they may be unset along the way.
  virtual HRESULT IterateMovableSubPaths(NUQIPrdIterator_var& iterator) const = 0;
};

using NUQIPLMMovableSubPath_var = NUQHandle<NUQIPLMMovableSubPath>;
using NUQIPLMRepositionableDefinition_var = NUQHandle<NUQIPLMRepositionableDefinition>;
