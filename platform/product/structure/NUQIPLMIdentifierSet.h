#pragma once

#include "NUQHandle.h"
#include "NUQUnicodeString.h"

/// The name by which people know a reference, an instance or their counterparts for representations.
class NUQIPLMIdentifierSet : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMIdentifierSet);

 public:
  /// The current "PLM_ExternalID". A deleted object keeps the last one.
  virtual HRESULT GetIdentifierSet(NUQUnicodeString& name) const = 0;

  /// The same where the reason of a failure does not matter: empty then.
  NUQUnicodeString Identifier() const {
    NUQUnicodeString name;
    // An object without a name answers an empty one.
    std::ignore = GetIdentifierSet(name);
    return name;
  }
};

using NUQIPLMIdentifierSet_var = NUQHandle<NUQIPLMIdentifierSet>;
using NUQListPtrNUQIPLMIdentifierSet = NUQListPtr<NUQIPLMIdentifierSet>;
