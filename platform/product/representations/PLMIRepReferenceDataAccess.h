#pragma once

#include "NUQHandle.h"

/// The data of a representation reference, of whichever modeler.
class PLMIRepReferenceDataAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepReferenceDataAccess);

 public:
  /// Those of the main stream, with one reference; E_FAIL and null when they are not loaded.
  virtual HRESULT GetLoadedData(NUQBaseUnknown*& data) const = 0;
};

using PLMIRepReferenceDataAccess_var = NUQHandle<PLMIRepReferenceDataAccess>;
