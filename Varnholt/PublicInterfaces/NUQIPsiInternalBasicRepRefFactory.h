/*
 * Offers the making of a standalone representation reference as an interface, with a tie template
 * that joins it to an implementing class. The arguments are those of
 * `NUQIPLMInternalBasicRepresentations`, but the call is made on the factory object and not on a
 * product reference that is to receive the result. The tie hands each call to its target and
 * returns the answer unchanged.
 */
#pragma once

#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "NUQTie.h"
#include "PLMIRepReference.h"
#include "VarnholtExport.h"

// `extern` makes this a declaration only, so all includers share one identifier; a plain
// namespace-scope `const` would be local to each source file.
extern VARNHOLT_EXPORT const IID IID_NUQIPsiInternalBasicRepRefFactory;

/// Makes a representation reference without streams, of any kind of "WEQRepReference". Asked of the PLM factory object.
class VARNHOLT_EXPORT NUQIPsiInternalBasicRepRefFactory : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPsiInternalBasicRepRefFactory);

 public:
  /// See `PLMIRepresentationReferenceFactory`.
  virtual HRESULT CreateRepresentationReferenceWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                                         const NUQListValNUQIHyxParm_var& parameters,
                                                                         const NUQIAdpEnvironment* environment,
                                                                         PLMIRepReference*& representation) = 0;
};

using NUQIPsiInternalBasicRepRefFactory_var = NUQHandle<NUQIPsiInternalBasicRepRefFactory>;

template <class Implementation>
class TIENUQIPsiInternalBasicRepRefFactory : public NUQTie<NUQIPsiInternalBasicRepRefFactory, Implementation> {
 public:
  HRESULT CreateRepresentationReferenceWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                                 const NUQListValNUQIHyxParm_var& parameters,
                                                                 const NUQIAdpEnvironment* environment,
                                                                 PLMIRepReference*& representation) override {
    // `this->` is required because the base class depends on `Implementation`: without it the
    // compiler would not look for `Target` there.
    return this->Target().CreateRepresentationReferenceWithoutAuthoringFromProxy(proxy, parameters, environment,
                                                                                 representation);
  }
};
