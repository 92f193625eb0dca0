#pragma once

#include "NUQIInstance.h"
#include "NUQIPLMClientCoreEntity.h"
#include "PLMPSIAttrValuation.h"
#include "VarnholtExport.h"

/// Prepares and writes the attributes of new objects, given as lists of knowledge parameters. Names match exactly, and
/// the first parameter of a name counts. Nothing here records an error.
class VARNHOLT_EXPORT NUQPsiAttributesServices {
 public:
  /// E_FAIL when the type's property "3DPartAvailability" rules out what is being made: a product reference or, when
  /// the flag is false, a 3D part. E_INVALIDARG for null.
  static HRESULT Check3DPartAvailabilityFromType(const NUQIType_var& type, bool isProductReference);
  static HRESULT Check3DPartAvailabilityFromProxy(const NUQIInstance_var& proxy, bool isProductReference);

  /// E_FAIL unless every object reads true for "V_isJRVLControlled". Both throw on an object without model attributes.
  static HRESULT CheckIsJRVLControlled(const NUQListValNUQBaseUnknown_var& objects);
  static HRESULT GetModifiedDate(const NUQBaseUnknown_var& object, NUQTime& date);

  /// These answer S_OK even when no parameter bears the name, and then leave their outputs as they are.
  static HRESULT GetValueInList(std::string_view name, const NUQListValNUQIHyxParm_var& parameters,
                                NUQIValue_var& value, int& position);
  static HRESULT GetAndRemoveValueInList(std::string_view name, NUQListValNUQIHyxParm_var& parameters,
                                         NUQIValue_var& value);
  static HRESULT RemoveValueInList(std::string_view name, NUQListValNUQIHyxParm_var& parameters);

  /// Reads a flag, false when it is absent, and takes it out of the list when it is true. E_FAIL when it is no boolean.
  static HRESULT GetAndRemoveTrueBooleanValueInList(std::string_view name, NUQListValNUQIHyxParm_var& parameters,
                                                    bool& isTrue);

  /// Appends each parameter to the list for its attribute: writable, read-only, or undeclared. A second parameter of a
  /// name counts as undeclared.
  static HRESULT SplitListIntoPublicAndControlledLists(const NUQIType_var& type,
                                                       const NUQListValNUQIHyxParm_var& parameters,
                                                       NUQListValNUQIHyxParm_var& publicParameters,
                                                       NUQListValNUQIHyxParm_var& controlledParameters,
                                                       NUQListValNUQIHyxParm_var& otherParameters);

  /// Writes through the entity's knowledge view, if it has one. The first failure ends it with E_FAIL.
  static HRESULT ValuatePublicList(NUQIPLMClientCoreSpecializedEntity* entity,
                                   const NUQListValNUQIHyxParm_var& parameters);

  /// Appends each value that is a parameter, which it renames after its attribute.
  static HRESULT convertNUQListValPLMPSIAttrValuation(const NUQListValPLMPSIAttrValuation& valuations,
                                                      NUQListValNUQIHyxParm_var& parameters);
};
