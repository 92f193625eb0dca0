#pragma once

#include "PLMIRepReferenceApplicativeDataAccess.h"

/// `PLMIRepReferenceApplicativeDataAccess` on the content of a representation reference.
class PLMRepReferenceAppliDataAccessAdapter : public PLMIRepReferenceApplicativeDataAccess {
 public:
  HRESULT CreateApplicativeContainer(NUQBaseUnknown*& container, std::string_view lateType, const IID& iid,
                                     std::string_view baseType, std::string_view name) override;
  HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                       NUQBaseUnknown*& container) const override;
};
