#pragma once

#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "NUQIPsiRepresentationReference.h"

/// Asked of the PLM factory object.
class NUQIPsiBasicRepRefFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiBasicRepRefFactory);

 public:
  /// A representation reference without streams, with one reference; see `PLMIRepresentationReferenceFactory`.
  virtual HRESULT CreateBasicRepReference(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                                          const NUQIAdpEnvironment* environment,
                                          NUQIPsiRepresentationReference*& representation) = 0;
};

using NUQIPsiBasicRepRefFactory_var = NUQHandle<NUQIPsiBasicRepRefFactory>;
