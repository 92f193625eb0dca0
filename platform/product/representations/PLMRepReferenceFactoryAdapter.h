#pragma once

#include "NUQModelerAdapter.h"
#include "PLMIRepresentationReferenceFactory.h"

namespace PLMRepStorage {
struct Request;
}

/// `PLMIRepresentationReferenceFactory` on the client core; a modeler supplies the types and the controlled attributes.
class PLMRepReferenceFactoryAdapter : public NUQModelerAdapter<PLMIRepresentationReferenceFactory> {
 public:
  HRESULT CreateRepresentationReferenceWithAuthoringFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view authoringType, PLMIRepReference*& representation, const NUQBRExtraParameters* occasion) override;
  HRESULT CreateRepresentationReferenceWithAuthoringFromProxy(const NUQIAdpEnvironment* environment,
                                                              const NUQIInstance_var& proxy,
                                                              const NUQListValNUQIHyxParm_var& parameters,
                                                              std::string_view authoringType,
                                                              PLMIRepReference*& representation) override;
  HRESULT CreateRepresentationReferenceWithNonORMEXContentFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation,
      const NUQBRExtraParameters* occasion) override;
  HRESULT CreateRepresentationReferenceWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                                 const NUQListValNUQIHyxParm_var& parameters,
                                                                 const NUQIAdpEnvironment* environment,
                                                                 PLMIRepReference*& representation) override;

  /// The type from which those of all its representations derive.
  virtual NUQIType_var GetBaseRepType() const;
  /// The modeler that makes the representations of a type; empty for none, which refuses the creation.
  virtual NUQString GetModelerName(std::string_view typeName) const = 0;
  /// The type of which a representation of that authoring or document type must be a kind.
  virtual HRESULT GetRepReferenceType(NUQUnicodeString& typeName, std::string_view format) const = 0;
  /// Appends the controlled attributes that a creator may set, besides the nature and the discipline.
  virtual void SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names) const = 0;
  /// Whether the customer's rule gives the first values when there is no proxy.
  virtual bool UsesBusinessLogic() const { return false; }

 private:
  HRESULT Create(PLMRepStorage::Request request, const NUQIAdpEnvironment* environment,
                 const NUQBRExtraParameters* occasion, PLMIRepReference*& representation) const;
};
