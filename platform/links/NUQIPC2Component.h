#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQPLMID.h"
#include "NUQPLMTypeH.h"
#include "PLMLinkFacade.h"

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

  /// The number of semantic relations that it owns under a path name; negative when it is not loaded.
  virtual int CountSRs(std::string_view pathName) const = 0;
  /// Counts from 1, oldest first; the empty facade for a bad position.
  virtual PLMLinkFacade GetSR(std::string_view pathName, int position) const = 0;

  /// Appends the instances that it aggregates, then the representation instances. E_FAIL when it is not loaded.
  virtual HRESULT HasAggregatedComponents(NUQOmxList<NUQIPC2Component>& instances) const = 0;
  /// What an instance of either sort instantiates; null when that is not loaded.
  virtual NUQOmxSR<NUQIPC2Component> GetTo() const = 0;

  /// Appends, in creation order, the entities of the type or of a subtype that this one aggregates.
  virtual HRESULT ListAggregated(const NUQPLMTypeH& type,
                                 NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities) const = 0;
};

using NUQIPC2Component_var = NUQHandle<NUQIPC2Component>;
