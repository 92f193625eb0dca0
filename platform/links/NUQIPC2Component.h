#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQPLMID.h"
#include "NUQPLMTypeH.h"

/// An entity with all that hangs on it: identifier, extensions and related components.
class NUQIPC2Component : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPC2Component);

 public:
  /// Says on whose behalf the following calls are made.
  virtual void SetModelerKey(NUQModelerKey key) = 0;

  /// Null once the entity is deleted.
  virtual NUQPLMID_Simple GetPLMID() const = 0;
  /// Null when the entity does not carry one of the type.
  virtual NUQBaseUnknown_var FindExtension(const NUQPLMTypeH& type) const = 0;

  /// Appends, in creation order, the entities of the type or of a subtype that this one aggregates.
  virtual HRESULT ListAggregated(const NUQPLMTypeH& type,
                                 NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities) const = 0;
};

using NUQIPC2Component_var = NUQHandle<NUQIPC2Component>;
