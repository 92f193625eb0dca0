/*
 * Lets a caller add a representation through an abstract interface, while the work is done by
 * whatever class the tie template is instantiated with. A call enters through the virtual method,
 * passes through the tie to its target and comes back with the target's HRESULT. The tie adds no
 * state or checks of its own.
 */
#pragma once

#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "NUQTie.h"
#include "PLMIRepReference.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPLMInternalBasicRepresentations;

/// Gives a product reference a representation without streams, of any kind of "WEQRepReference".
class VARNHOLT_EXPORT NUQIPLMInternalBasicRepresentations : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPLMInternalBasicRepresentations);

 public:
  /// See `PLMIAggregatedRepresentations`.
  virtual HRESULT AddRepresentationWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                             const NUQListValNUQIHyxParm_var& parameters,
                                                             const NUQIAdpEnvironment* environment,
                                                             PLMIRepReference*& representation) = 0;
};

using NUQIPLMInternalBasicRepresentations_var = NUQHandle<NUQIPLMInternalBasicRepresentations>;

// `Implementation` need not derive from the interface: it only needs a method of this name that
// accepts these arguments, which the compiler checks on instantiation.
template <class Implementation>
class TIENUQIPLMInternalBasicRepresentations : public NUQTie<NUQIPLMInternalBasicRepresentations, Implementation> {
 public:
  HRESULT AddRepresentationWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                     const NUQListValNUQIHyxParm_var& parameters,
                                                     const NUQIAdpEnvironment* environment,
                                                     PLMIRepReference*& representation) override {
    // `representation` is a reference to the caller's pointer, so what the target stores there
    // reaches the caller directly, even beside a failure code.
    return this->Target().AddRepresentationWithoutAuthoringFromProxy(proxy, parameters, environment, representation);
  }
};
