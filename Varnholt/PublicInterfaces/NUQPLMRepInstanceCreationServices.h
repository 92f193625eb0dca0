#pragma once

#include <string_view>

#include "NUQIPrdObject.h"
#include "NUQIPrdRepInstance.h"
#include "NUQIPsiRepresentationReference.h"
#include "VarnholtExport.h"

/// What every creator of a representation instance checks before, and how it names the instance after. Refusals are a
/// bare E_FAIL, except where stated. A null representation is a programming error, except where stated.
class VARNHOLT_EXPORT NUQPLMRepInstanceCreationServices {
 public:
  /// Refuses a saved technological representation, and a name that is taken or longer than 100 characters. An empty
  /// name passes; one that is not UTF-8 gives E_INVALIDARG.
  static HRESULT CheckAddAllowed(const NUQIPrdObject_var& product,
                                 const NUQIPsiRepresentationReference_var& representation, std::string_view name);
  /// True too when the status cannot be read.
  static bool IsRepReferenceSaved(const NUQIPsiRepresentationReference_var& representation);
  static bool IsTechnologicalRepresentation(const NUQIPsiRepresentationReference_var& representation);
  /// Names the one instance of the representation; E_FAIL when it has none or several, S_OK when it is null.
  static HRESULT SetMonoInstantiableRepInstanceName(NUQBaseUnknown* product,
                                                    const NUQIPsiRepresentationReference_var& representation);
  /// Names the instance after the representation, a "." and the lowest number that no other representation instance
  /// of the product bears.
  static HRESULT SetRepInstanceName(const NUQIPrdObject_var& product,
                                    const NUQIPsiRepresentationReference_var& representation,
                                    const NUQIPrdRepInstance_var& instance);
};
