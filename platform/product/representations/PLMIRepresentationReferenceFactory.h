#pragma once

#include <string_view>

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "PLMIRepReference.h"

/// Makes representation references that belong to nobody and have no instance yet.
///
/// A creation takes its values from the proxy or, without one, from the customer's rule, and then from `parameters`,
/// where the last of a name wins. A type that does not suit the content, an unknown attribute, and a controlled one
/// that the modeler does not authorize give E_INVALIDARG; a creation that fails leaves nothing behind.
/// `representation` must be null on entry, and carries one reference.
class PLMIRepresentationReferenceFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepresentationReferenceFactory);

 public:
  virtual HRESULT CreateRepresentationReferenceWithAuthoringFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view authoringType, PLMIRepReference*& representation, const NUQBRExtraParameters* occasion) = 0;
  virtual HRESULT CreateRepresentationReferenceWithAuthoringFromProxy(const NUQIAdpEnvironment* environment,
                                                                      const NUQIInstance_var& proxy,
                                                                      const NUQListValNUQIHyxParm_var& parameters,
                                                                      std::string_view authoringType,
                                                                      PLMIRepReference*& representation) = 0;
  virtual HRESULT CreateRepresentationReferenceWithNonORMEXContentFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation,
      const NUQBRExtraParameters* occasion) = 0;
  /// The representation gets no stream.
  virtual HRESULT CreateRepresentationReferenceWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                                         const NUQListValNUQIHyxParm_var& parameters,
                                                                         const NUQIAdpEnvironment* environment,
                                                                         PLMIRepReference*& representation) = 0;
};

using PLMIRepresentationReferenceFactory_var = NUQHandle<PLMIRepresentationReferenceFactory>;

/// The factory of a modeler: the component named "PLM" + `modeler` + "RepFactoryImpl". E_FAIL when there is none.
HRESULT GetRepresentationReferenceFactory(std::string_view modeler, PLMIRepresentationReferenceFactory*& factory);
