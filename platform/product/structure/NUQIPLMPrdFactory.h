#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "NUQIPLMProducts.h"

/// Creates product references, from a knowledge type that is or derives from "WEQReference", or from a proxy of one.
/// Get it from `NUQPsiPLMFactory`.
///
/// A reference gets the current scale unless "V_Scale" is given, and is terminal when "V_isTerminal" is true. Its
/// creation is announced on the product channel. Environments and business-rule parameters may be null.
///
/// The forms with edition parameters take any attribute of the type but write only the public ones; they want
/// `reference` null on entry, and leave a new reference in the session when a later step fails. The other forms take
/// only "V_Scale", "V_usage", "V_isTerminal", "V_CustoDiscipline" and "V_IsManufacturable", and leave nothing behind.
class NUQIPLMPrdFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPrdFactory);

 public:
  virtual HRESULT CreateProductReferenceFromTypeWithParameters(const NUQIType_var& type,
                                                               const NUQListValNUQIHyxParm_var& attributes,
                                                               const NUQListValNUQIType_var& extensionTypes,
                                                               const NUQBRExtraParameters* occasion,
                                                               const NUQPrdEditionParameters& parameters,
                                                               NUQIPLMProducts_var& reference) = 0;
  /// Without a type the reference is a "WEQReference".
  virtual HRESULT CreateProductReferenceFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& attributes,
                                                 const NUQIAdpEnvironment* environment, NUQIPLMProducts_var& reference,
                                                 const NUQBRExtraParameters* occasion = nullptr) = 0;

  virtual HRESULT CreateProductReferenceFromProxyWithParameters(const NUQIInstance_var& proxy,
                                                                const NUQListValNUQIHyxParm_var& attributes,
                                                                const NUQListValNUQIType_var& extensionTypes,
                                                                const NUQPrdEditionParameters& parameters,
                                                                NUQIPLMProducts_var& reference) = 0;
  virtual HRESULT CreateProductReferenceFromProxyEx(const NUQIInstance_var& proxy,
                                                    const NUQListValNUQIHyxParm_var& attributes,
                                                    const NUQIAdpEnvironment* environment,
                                                    NUQIPLMProducts_var& reference) = 0;
  /// The reference is always terminal.
  virtual HRESULT CreateProductReferenceFromProxy(const NUQIInstance_var& proxy,
                                                  const NUQListValNUQIHyxParm_var& attributes,
                                                  NUQIPLMProducts_var& reference) = 0;
};

using NUQIPLMPrdFactory_var = NUQHandle<NUQIPLMPrdFactory>;
