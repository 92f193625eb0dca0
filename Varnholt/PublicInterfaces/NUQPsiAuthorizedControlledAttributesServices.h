#pragma once

#include "NUQIInstance.h"
#include "NUQIPLMClientCoreEntity.h"
#include "VarnholtExport.h"

/// The controlled attributes that a creation may set: their names, their standard values, and their writing.
class VARNHOLT_EXPORT NUQPsiAuthorizedControlledAttributesServices {
 public:
  static const NUQListValNUQUnicodeString& GetListOfAttributesForCreateReference();
  static const NUQListValNUQUnicodeString& GetListOfAttributesForCreateRepresentationReference();

  /// Empties `toValuate` and appends every parameter to `ignored`: callers that split this way write none.
  static HRESULT SplitListIntoToValuateAndIgnoredLists(const NUQListValNUQIHyxParm_var& parameters,
                                                       NUQListValNUQIHyxParm_var& toValuate,
                                                       NUQListValNUQIHyxParm_var& ignored);

  /// Writes through the object's model attributes. It tries every parameter, and answers E_FAIL if one failed or the
  /// object has no model attributes.
  static HRESULT ValuateControlledList(const NUQListValNUQIHyxParm_var& parameters, const NUQBaseUnknown_var& object);
  /// The same, but S_OK for an entity without model attributes, and E_INVALIDARG for null.
  static HRESULT ValuateControlledList(NUQIPLMClientCoreSpecializedEntity* entity,
                                       const NUQListValNUQIHyxParm_var& parameters);

  /// Each appends one parameter with the standard value.
  static HRESULT Valuate3DPartUsageAttribute(NUQListValNUQIHyxParm_var& parameters);
  static HRESULT Valuate3DShapeUsageAttribute(NUQListValNUQIHyxParm_var& parameters);
  static HRESULT Valuate3DPartTerminalAttribute(NUQListValNUQIHyxParm_var& parameters);
  static HRESULT Valuate3DShapeMandatoryAttribute(NUQListValNUQIHyxParm_var& parameters);
  static HRESULT ValuateRepresentationNatureAttribute(NUQListValNUQIHyxParm_var& parameters);
  /// Appends the standard nature unless one has been written on the proxy, which may be null.
  static HRESULT CheckAndValuateRepresentationNatureAttribute(const NUQIInstance_var& proxy,
                                                              NUQListValNUQIHyxParm_var& parameters);

  /// Sets the usage of both objects to "3DPart". E_FAIL, with nothing written, unless both answer
  /// `NUQIPsiPLMPropertiesForApplication`.
  static HRESULT Valuate3DPartUsageAttribute(NUQBaseUnknown* first, NUQBaseUnknown* second);
};
