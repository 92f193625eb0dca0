#pragma once

#include "NUQIOmbMasterSDUpdateStatus.h"
#include "NUQPsiPrdModelerKeyRegistration.h"

/// Reads the update status that the client core keeps.
class NUQMBMasterSDUpdateStatusAdapter : public NUQIOmbMasterSDUpdateStatus {
 public:
  using NUQIOmbMasterSDUpdateStatus::GetUpdateStatus;
  HRESULT GetUpdateStatus(PLMRepresentationUpdateStatus& status) const override;

  virtual NUQModelerKey GetModelerKey() const = 0;
};
