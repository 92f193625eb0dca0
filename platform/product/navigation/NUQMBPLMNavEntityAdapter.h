#pragma once

#include "NUQIPLMNavEntity.h"

/// Navigation's view of any entity, from its stored type and attributes.
class NUQMBPLMNavEntityAdapter : public NUQIPLMNavEntity {
 public:
  HRESULT GetPLMCoreType(NUQPLMCoreType& type) const override;
  HRESULT GetPublicAttributes(NUQListValNUQIHyxParm_var& attributes) const override;
  HRESULT GetPLMType(NUQIAdpType*& type) const override;
  HRESULT GetKnowledgeType(NUQIType_var& type) const override;
};

using NUQPLMNavEntityAdapter = NUQMBPLMNavEntityAdapter;
