#pragma once

#include "NUQModelerAdapter.h"
#include "PLMIRepReference.h"

/// `PLMIRepReference` on the client core.
class PLMRepReferenceAdapter : public NUQModelerAdapter<PLMIRepReference> {
 public:
  HRESULT ListInstances(NUQListValNUQBaseUnknown_var& instances) const override;
  HRESULT IsOnceInstantiable() const override;
  HRESULT GetMainDataType(NUQUnicodeString& type) const override;
};
