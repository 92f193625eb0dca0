#pragma once

#include <string_view>

#include "NUQBRExtraParameters.h"
#include "NUQIInstance.h"
#include "NUQPrdEditionParameters.h"
#include "PLMIRepReference.h"

/// Creates representations that belong to a product reference, each with its one instance; the codes are those of
/// `PLMIAggregatedRepresentations`. `setUsage` gives the usage "3DShape", and `setNature` the nature "Definition"
/// unless the proxy has one.
class NUQIPrdRepresentations : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdRepresentations);

 public:
  virtual HRESULT AddRepWithAuthoringFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                              std::string_view authoringType, bool setUsage, bool setNature,
                                              PLMIRepReference_var& representation,
                                              const NUQBRExtraParameters* occasion = nullptr) = 0;
  virtual HRESULT AddRepWithAuthoringFromProxy(const NUQIInstance_var& proxy,
                                               const NUQListValNUQIHyxParm_var& parameters,
                                               std::string_view authoringType, bool setUsage, bool setNature,
                                               PLMIRepReference_var& representation) = 0;
  virtual HRESULT AddRepWithNonORMEXContentFromType(const NUQIType_var& type,
                                                    const NUQListValNUQIHyxParm_var& parameters,
                                                    std::string_view documentType, std::string_view documentPath,
                                                    bool setUsage, bool setNature, PLMIRepReference_var& representation,
                                                    const NUQBRExtraParameters* occasion = nullptr) = 0;
  /// The edition parameters choose the content and the controlled values; `representation` must be null. A proxy of
  /// another type and an unknown attribute give E_INVALIDARG, every other failure E_FAIL. A writable attribute that
  /// cannot be set leaves the representation in place.
  virtual HRESULT CreateRepresentation(const NUQBaseUnknown_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                                       const NUQListValNUQIType_var& extensionTypes,
                                       const NUQPrdEditionParameters& edition,
                                       PLMIRepReference_var& representation) = 0;
};

using NUQIPrdRepresentations_var = NUQHandle<NUQIPrdRepresentations>;
