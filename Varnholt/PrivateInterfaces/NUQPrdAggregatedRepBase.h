/*
 * Attribute handling for aggregated representations is handed to `NUQPLMRepresentationsServices`,
 * so the rules for controlled and non-exposed attributes live there and not in this class. A new
 * instance is finished by `FinalizeRepInst`, which looks up the reference that it instantiates and
 * passes both on to be named.
 */
#pragma once

#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPLMRepresentationsServices.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdWithModelerKey.h"
#include "PLMAggregatedRepAdapter.h"

/// The aggregated representations of a product reference, as far as their attributes go.
class NUQPrdAggregatedRepBase : public NUQPrdWithModelerKey<PLMAggregatedRepAdapter> {
 public:
  void SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names) const override {
    NUQPLMRepresentationsServices::SetAdditionalAuthorizedControlledAttributes(names);
  }

  using PLMAggregatedRepAdapter::ExtractControlledListValuesFromNonExposedAttributes;
  // The using-declaration above is needed because this override would otherwise hide the base
  // class's overloads of the same name.
  void ExtractControlledListValuesFromNonExposedAttributes(const NUQIType_var& type,
                                                           NUQListValNUQIHyxParm_var& parameters,
                                                           NUQListValNUQIHyxParm_var& extracted) const override {
    NUQPLMRepresentationsServices::ExtractControlledListValuesFromNonExposedAttributes(type, parameters, extracted);
  }

  HRESULT ValuateNonExposedAttributes(NUQIPLMClientCoreSpecializedEntity* entity,
                                      const NUQListValNUQIHyxParm_var& parameters) const override {
    return NUQPLMRepresentationsServices::ValuateNonExposedAttributes(entity, parameters);
  }

  /// Named as every attached instance is.
  HRESULT FinalizeRepInst(NUQIPLMClientCoreSpecializedEntity& instance) const override {
    // The handle is null if the instance does not answer `NUQIPrdRepInstance`. `ReferenceObjectOf`
    // accepts that and gives null too, so the naming service then receives two null handles and
    // its result is returned as it is.
    const NUQIPrdRepInstance_var named = &instance;
    return NUQPLMRepInstanceCreationServices::SetRepInstanceName(
        this, ReferenceObjectOf<NUQIPsiRepresentationReference>(named), named);
  }

  bool UsesBusinessLogic() const override { return true; }
};
