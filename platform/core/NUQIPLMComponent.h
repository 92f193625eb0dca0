#pragma once

#include "NUQComponentId.h"

/// An entity, as identification sees it.
class NUQIPLMComponent : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMComponent);

 public:
  /// Null once the entity is deleted.
  virtual NUQComponentId GetAdpID() const = 0;
};

using NUQIPLMComponent_var = NUQHandle<NUQIPLMComponent>;
using NUQListPtrNUQIPLMComponent = NUQListPtr<NUQIPLMComponent>;
using NUQListValNUQIPLMComponent_var = NUQList<NUQIPLMComponent_var>;
