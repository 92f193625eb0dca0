#pragma once

#include "NUQIOmbMasterSDUpdateStatus.h"
#include "NUQModelerAdapter.h"

/// Reads the update status that the client core keeps.
class NUQMBMasterSDUpdateStatusAdapter : public NUQModelerAdapter<NUQIOmbMasterSDUpdateStatus> {
 public:
  using NUQIOmbMasterSDUpdateStatus::GetUpdateStatus;
  HRESULT GetUpdateStatus(PLMRepresentationUpdateStatus& status) const override;
};
