#pragma once

#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIRepReference.h"

/// `PLMIRepReference` on the client core.
class PLMRepReferenceAdapter : public PLMIRepReference {
 public:
  HRESULT ListInstances(NUQListValNUQBaseUnknown_var& instances) const override;
  HRESULT IsOnceInstantiable() const override;
  HRESULT GetMainDataType(NUQUnicodeString& type) const override;

  virtual NUQModelerKey GetModelerKey() const = 0;
};
