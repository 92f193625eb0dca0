#pragma once

#include <string_view>

#include "NUQBRExtraParameters.h"
#include "NUQIInstance.h"
#include "PLMIRepReference.h"

/// Creates representation references that any product can then show. It is the component named
/// "NUQEPrdRepresentationFactory", and its codes are those of `PLMIRepresentationReferenceFactory`. `setUsage` gives
/// the usage "3DShape", and `setNature` the nature "Definition" unless the proxy has one.
class NUQIPrdRepresentationFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdRepresentationFactory);

 public:
  virtual HRESULT CreateRepRefWithAuthoringFromType(const NUQIType_var& type,
                                                    const NUQListValNUQIHyxParm_var& parameters,
                                                    std::string_view format, bool setUsage, bool setNature,
                                                    PLMIRepReference_var& representation,
                                                    const NUQBRExtraParameters* occasion = nullptr) = 0;
  virtual HRESULT CreateRepRefWithAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                     const NUQListValNUQIHyxParm_var& parameters,
                                                     std::string_view format, bool setUsage, bool setNature,
                                                     PLMIRepReference_var& representation) = 0;
  virtual HRESULT CreateRepRefWithNonORMEXContentFromType(const NUQIType_var& type,
                                                          const NUQListValNUQIHyxParm_var& parameters,
                                                          std::string_view format, std::string_view documentPath,
                                                          bool setUsage, bool setNature,
                                                          PLMIRepReference_var& representation,
                                                          const NUQBRExtraParameters* occasion = nullptr) = 0;
};

using NUQIPrdRepresentationFactory_var = NUQHandle<NUQIPrdRepresentationFactory>;
