#pragma once

#include "NUQIPLMIdentifierSet.h"

/// Reads the name of the extended entity; E_FAIL on an object that is no entity.
class NUQEPLMIdentifierSetPsiForInstAdaptor : public NUQIPLMIdentifierSet {
 public:
  HRESULT GetIdentifierSet(NUQUnicodeString& name) const override;
};
