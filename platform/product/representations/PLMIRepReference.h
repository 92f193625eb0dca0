#pragma once

#include "NUQHandle.h"

/// A representation reference, of whichever modeler. All operations fail on a deleted one.
class PLMIRepReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepReference);

 public:
  /// Appends, in creation order.
  virtual HRESULT ListInstances(NUQListValNUQBaseUnknown_var& instances) const = 0;
  /// S_OK when a second instance would be refused, else S_FALSE.
  virtual HRESULT IsOnceInstantiable() const = 0;
  /// The late type of the main stream; S_FALSE and the empty string when there is none.
  virtual HRESULT GetMainDataType(NUQUnicodeString& type) const = 0;
};

using PLMIRepReference_var = NUQHandle<PLMIRepReference>;
