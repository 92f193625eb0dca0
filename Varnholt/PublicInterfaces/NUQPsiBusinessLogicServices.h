#pragma once

#include "NUQBusinessRules.h"
#include "VarnholtExport.h"

/// The product business rules: the module's own, then the customer's (see `NUQBusinessRules`). They only read.
class VARNHOLT_EXPORT NUQPsiBusinessLogicServices {
 public:
  /// Both rules below for each child, whose refusal is E_FAIL with their error current; then the customer's rule.
  static HRESULT PrdRunCheckAggregation(NUQBaseUnknown* parent, const NUQListValNUQBaseUnknown_var& children);

  /// Refuses a child that is no reference or representation, a product under a terminal parent, and a child of a larger
  /// scale than its parent. S_FALSE when the parent is no reference or representation, or when `honourSwitch` is set
  /// and a knowledge script has taken the rules over; E_FAIL for a null object.
  static HRESULT PrdRunCheckAggregation_WEQReferenceBLAggregation(const NUQBaseUnknown_var& parent,
                                                                  const NUQBaseUnknown_var& child, bool honourSwitch);
  /// Refuses a 3D shape under the definition of a 3D part. The other codes are the same.
  static HRESULT PrdRunCheckAggregation_3DPartBLAggregation(const NUQBaseUnknown_var& parent,
                                                            const NUQBaseUnknown_var& child, bool honourSwitch);

  /// E_FAIL, and a notice, unless all objects are "V_isJRVLControlled"; a switch puts the customer's rule in its place.
  /// With `skip` only the notice remains, except for representation instances.
  static HRESULT PrdRunCheckDelete(const NUQListValNUQBaseUnknown_var& objects, bool skip, bool repInstance);

  /// Asks the customer's rule which extensions and values a copied instance is to get; S_FALSE without a rule.
  static HRESULT ApplyBusinessLogicInstanceInitialization(NUQBaseUnknown* aggregating, NUQBaseUnknown* reference,
                                                          PLMIBLIdentificationInitialization::OperationId operation,
                                                          PLMIBLIdentificationInitialization::OperationDetail detail,
                                                          NUQListValNUQIType_var& extensionTypes,
                                                          NUQListValNUQIHyxParm_var& parameters,
                                                          NUQBaseUnknown* instance);
};
