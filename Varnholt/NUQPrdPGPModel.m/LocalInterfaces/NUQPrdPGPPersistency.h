#pragma once

#include "NUQVisPropertiesValues.h"
#include "PLMLinkFacade.h"

/// The two stores of graphic properties: an extension for each on an entity, a block for each on a semantic relation.
///
/// Only the properties of the set are touched, in the order of their bits; the first failure is answered and what was
/// done stays. A write requires that the values define them all. A read adds those it finds to `retrieved`. An object
/// that is no entity gives E_INVALIDARG.
namespace NUQPrdPGP {

HRESULT PersistPGPOnEntity_unchecked(PGPPropertySet properties, const NUQVisPropertiesValues& values,
                                     NUQBaseUnknown& entity);
HRESULT ReadPGPFromEntity(PGPPropertySet properties, const NUQBaseUnknown& entity, NUQVisPropertiesValues& values,
                          PGPPropertySet& retrieved);
HRESULT RemovePGPFromEntity(PGPPropertySet properties, NUQBaseUnknown& entity);

HRESULT PersistPGPOnSR_unchecked(PGPPropertySet properties, const NUQVisPropertiesValues& values,
                                 const PLMLinkFacade& relation);
HRESULT ReadPGPFromSR(PGPPropertySet properties, const PLMLinkFacade& relation, NUQVisPropertiesValues& values,
                      PGPPropertySet& retrieved);
/// Breaks the relation when it holds no other property.
HRESULT RemovePGPFromSR(PGPPropertySet properties, const PLMLinkFacade& relation);

}  // namespace NUQPrdPGP
