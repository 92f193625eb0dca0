#pragma once

#include "NUQIHyxParm.h"
#include "NUQPLMType.h"

/// What navigation tells of any entity of the product structure.
class NUQIPLMNavEntity : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavEntity);

 public:
  virtual HRESULT GetPLMCoreType(NUQPLMCoreType& type) const = 0;
  /// Appends a parameter for each attribute that is set and not controlled, in the order of their declaration.
  virtual HRESULT GetPublicAttributes(NUQListValNUQIHyxParm_var& attributes) const = 0;
  virtual HRESULT GetPLMType(NUQIAdpType*& type) const = 0;
  virtual HRESULT GetKnowledgeType(NUQIType_var& type) const = 0;
};

using NUQIPLMNavEntity_var = NUQHandle<NUQIPLMNavEntity>;
using NUQNavEntitySR = NUQOmxSR<NUQIPLMNavEntity>;
using NUQListPtrNUQIPLMNavEntity = NUQList<NUQNavEntitySR>;
