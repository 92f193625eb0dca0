#pragma once

#include <string_view>

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "PLMIIterator.h"
#include "PLMIRepReference.h"

/// The representations that belong to one reference: those made here, which are once-instantiable and go with it, then
/// the other once-instantiable ones that it shows. Listings leave out unexposed representations.
///
/// A creation takes its values from the proxy or, without one, from the customer's rule, and then from `parameters`,
/// where the last of a name wins. A type that does not suit the content, and a controlled attribute that the modeler
/// does not authorize, give E_INVALIDARG; a creation that fails leaves nothing behind. Pointers that are handed out
/// carry one reference, and must be null on entry.
class PLMIAggregatedRepresentations : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIAggregatedRepresentations);

 public:
  virtual HRESULT Count(int& count) const = 0;
  /// Appends.
  virtual HRESULT List(NUQListValNUQBaseUnknown_var& representations) const = 0;
  /// Yields them as `PLMIRepReference`.
  virtual HRESULT Iterator(PLMIIterator*& iterator) const = 0;
  /// Deletes the representation with its instance. E_FAIL when the modeler refuses, or it is another reference's.
  virtual HRESULT Remove(PLMIRepReference* representation) = 0;

  virtual HRESULT AddRepresentationWithAuthoringFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view authoringType, PLMIRepReference*& representation, const NUQBRExtraParameters* occasion) = 0;
  virtual HRESULT AddRepresentationReferenceWithNonORMEXContentFromType(
      const NUQIAdpEnvironment* environment, const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation,
      const NUQBRExtraParameters* occasion) = 0;
  virtual HRESULT AddRepresentationWithAuthoringFromProxy(const NUQIAdpEnvironment* environment,
                                                          const NUQIInstance_var& proxy,
                                                          const NUQListValNUQIHyxParm_var& parameters,
                                                          std::string_view authoringType,
                                                          PLMIRepReference*& representation) = 0;
  virtual HRESULT AddRepresentationReferenceWithNonORMEXContentFromProxy(
      const NUQIAdpEnvironment* environment, const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
      std::string_view documentType, std::string_view documentPath, PLMIRepReference*& representation) = 0;
  /// The representation gets no stream.
  virtual HRESULT AddRepresentationWithoutAuthoringFromProxy(const NUQIInstance_var& proxy,
                                                             const NUQListValNUQIHyxParm_var& parameters,
                                                             const NUQIAdpEnvironment* environment,
                                                             PLMIRepReference*& representation) = 0;
};

using PLMIAggregatedRepresentations_var = NUQHandle<PLMIAggregatedRepresentations>;
