#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQModelerAdapter.h"
#include "PLMIAggregatedRepresentations.h"
#include "PLMIRepInstance.h"

/// `PLMIAggregatedRepresentations` on the client core; a modeler supplies the types, the removal checks and the
/// handling of controlled attributes.
class PLMAggregatedRepAdapter : public NUQModelerAdapter<PLMIAggregatedRepresentations> {
 public:
  HRESULT Count(int& count) const override;
  HRESULT List(NUQListValNUQBaseUnknown_var& representations) const override;
  HRESULT Iterator(PLMIIterator*& iterator) const override;
  HRESULT Remove(PLMIRepReference* representation) override;
  HRESULT AddRepresentationWithAuthoringFromType(const NUQIAdpEnvironment* environment, const NUQIType_var& type,
                                                 const NUQListValNUQIHyxParm_var& parameters,
                                                 std::string_view authoringType, PLMIRepReference*& representation,
                                                 const NUQBRExtraParameters* occasion) override;
  HRESULT AddRepresentationReferenceWithNonORMEXContentFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation,
      const NUQBRExtraParameters* occasion) override;
  HRESULT AddRepresentationWithAuthoringFromProxy(const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy,
                                                  const NUQListValNUQIHyxParm_var& parameters,
                                                  std::string_view authoringType,
                                                  PLMIRepReference*& representation) override;
  HRESULT AddRepresentationReferenceWithNonORMEXContentFromProxy(
      const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation) override;
  /// Asks neither for the instance type, which is "WEQRepInstance", nor for the adaptive-type extraction.
  HRESULT AddRepresentationWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                     const NUQListValNUQIHyxParm_var& parameters,
                                                     const NUQIAdpEnvironment* environment,
                                                     PLMIRepReference*& representation) override;

  /// The type of which a representation of that authoring or document type must be a kind.
  virtual HRESULT GetRepReferenceTypeForFormat(NUQUnicodeString& typeName, std::string_view format) const = 0;
  virtual HRESULT GetRepInstanceTypeName(NUQUnicodeString& typeName) const = 0;
  virtual bool CanRepReferenceBeRemoved(PLMIRepReference* representation) const = 0;
  virtual bool CanRepInstanceBeRemoved(PLMIRepInstance* instance) const = 0;
  virtual bool IsNonORMEXContentRepReferenceCreationValidated(std::string_view documentType) const {
    return !documentType.empty();
  }
  /// Appends the controlled attributes that a creator may set, besides the nature and the discipline.
  virtual void SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names) const = 0;
  /// These move to `extracted` the parameters that `ValuateNonExposedAttributes` is to write. The first serves a
  /// creation from a proxy, the second one from a type.
  virtual void ExtractControlledListValuesFromNonExposedAttributes(const NUQIType_var& type,
                                                                   NUQListValNUQIHyxParm_var& parameters,
                                                                   NUQListValNUQIHyxParm_var& extracted) const = 0;
  virtual void ExtractControlledListValuesFromNonExposedAttributes(NUQIAdpType* type,
                                                                   NUQListValNUQIHyxParm_var& parameters,
                                                                   NUQListValNUQIHyxParm_var& extracted) const = 0;
  virtual HRESULT ValuateNonExposedAttributes(NUQIPLMClientCoreSpecializedEntity* entity,
                                              const NUQListValNUQIHyxParm_var& parameters) const = 0;
  /// Names the new instance after its representation or, while that has no name, after the representation's type.
  virtual HRESULT FinalizeRepInst(NUQIPLMClientCoreSpecializedEntity& instance) const;
  /// Says of which type the next representation will be. E_INVALIDARG for what is no type of a representation.
  virtual HRESULT InitFromType(const NUQIType_var& type);
  /// Whether the customer's rule gives the first values when there is no proxy.
  virtual bool UsesBusinessLogic() const { return false; }
  /// Every creation ends here, once its type is accepted. Without a type it takes that of `InitFromType`.
  virtual HRESULT InternalCreateAggregatedRep(const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy,
                                              const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                              std::string_view authoringType, std::string_view documentType,
                                              std::string_view documentPath, PLMIRepReference*& representation,
                                              const NUQBRExtraParameters* occasion);
  /// Gives the proxy's type, calls `InitFromType` with it and checks that it suits the format.
  virtual HRESULT CheckProxyType(const NUQIInstance_var& proxy, std::string_view format, NUQIType_var& type);

 private:
  HRESULT CheckType(const NUQIType_var& type, std::string_view format);
  HRESULT Instantiate(NUQIPLMClientCoreSpecializedEntity& representation, std::string_view instanceType) const;

  NUQIType_var type_;
};
