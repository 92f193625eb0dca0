#pragma once

#include "NUQPLMInstanceNameManagerServices.h"
#include "VarnholtExport.h"

/// Keeps apart the names of the instances that belong to one modeler.
class VARNHOLT_EXPORT NUQPrdInstanceNameManagerServices : public NUQPLMInstanceNameManagerServices {
 public:
  NUQPrdInstanceNameManagerServices(NUQBaseUnknown* owner, NUQUnicodeString key);

 protected:
  HRESULT GetPLMInstances(NUQListPtrNUQBaseUnknown& instances) const override;

 private:
  NUQUnicodeString key_;
};
