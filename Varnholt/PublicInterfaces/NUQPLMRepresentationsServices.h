#pragma once

#include "NUQIInstance.h"
#include "NUQIPLMClientCoreEntity.h"
#include "PLMIRepInstance.h"
#include "VarnholtExport.h"

/// The product model's rules for removing representations, and for the values with which they are created.
class VARNHOLT_EXPORT NUQPLMRepresentationsServices {
 public:
  /// Whether the delete rules let the instance go.
  static bool CanRepInstanceBeRemoved(PLMIRepInstance* instance);
  /// True only when "V_isMandatory" can be read, and is false.
  static bool CanRepReferenceBeRemoved(PLMIRepReference* reference);
  /// With PS_IMPACT_REPREF in the environment, prints the call stack when a plain "WEQRepReference" is being made, or
  /// a design representation without a shape's usage. Without a type it takes the proxy's.
  static void CheckRepRefCreation(const NUQIType_var& type, const NUQIInstance_var& proxy,
                                  const NUQListValNUQIHyxParm_var& parameters);
  /// These move the parameters that name no attribute of the type to the end of `extracted`, in order.
  static void ExtractControlledListValuesFromNonExposedAttributes(NUQIAdpType* type,
                                                                  NUQListValNUQIHyxParm_var& parameters,
                                                                  NUQListValNUQIHyxParm_var& extracted);
  static void ExtractControlledListValuesFromNonExposedAttributes(const NUQIType_var& type,
                                                                  NUQListValNUQIHyxParm_var& parameters,
                                                                  NUQListValNUQIHyxParm_var& extracted);
  /// Appends the controlled attributes that the creator of a representation may set.
  static void SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names);
  /// Writes through the entity's model attributes. It tries every parameter, and answers the first failure.
  static HRESULT ValuateNonExposedAttributes(NUQIPLMClientCoreSpecializedEntity* entity,
                                             const NUQListValNUQIHyxParm_var& parameters);
};
