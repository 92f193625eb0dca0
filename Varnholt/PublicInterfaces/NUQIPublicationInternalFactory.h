#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIHyxParm.h"
#include "NUQIInstance.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPublicationInternalFactory;

/// Creates, names and announces the ports of a product or representation reference; they point at nothing yet.
///
/// `publication` must be null on entry and receives one reference. An empty identifier gives E_INVALIDARG, one in use
/// "ProductERR_2302". A port whose attributes cannot be written stays, unannounced.
class VARNHOLT_EXPORT NUQIPublicationInternalFactory : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPublicationInternalFactory);

 public:
  /// The other attributes come from the proxy or, without one, from the customer's rule.
  virtual HRESULT CreatePublication(const NUQIType_var& type, const NUQIInstance_var& proxy,
                                    std::string_view identifier, const NUQIAdpEnvironment* environment,
                                    NUQBaseUnknown*& publication, const NUQBRExtraParameters* extraParameters) = 0;
  /// The controlled parameters may be "V_FunctionalName", of which the first is the identifier, and "V_discipline".
  /// E_FAIL without an identifier.
  virtual HRESULT CreatePublicationWithParameters(NUQIAdpType* type, const NUQListValNUQIHyxParm_var& publicParameters,
                                                  const NUQListValNUQIHyxParm_var& controlledParameters,
                                                  NUQBaseUnknown*& publication, const IID& iid) = 0;
};

using NUQIPublicationInternalFactory_var = NUQHandle<NUQIPublicationInternalFactory>;
