#pragma once

#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "NUQIPsiRepresentationReference.h"

/// Lets a migration tool give a product reference a representation whose streams come later.
class NUQIPLMBasicRepresentationsForMigration : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMBasicRepresentationsForMigration);

 public:
  /// It is handed out with one reference; see `PLMIAggregatedRepresentations`.
  virtual HRESULT AddRepresentation(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                                    const NUQIAdpEnvironment* environment,
                                    NUQIPsiRepresentationReference*& representation) = 0;
};

using NUQIPLMBasicRepresentationsForMigration_var = NUQHandle<NUQIPLMBasicRepresentationsForMigration>;
