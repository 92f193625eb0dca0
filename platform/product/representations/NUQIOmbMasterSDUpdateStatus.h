#pragma once

#include "NUQHandle.h"

enum class PLMRepresentationUpdateStatus { NotApplicable, UpToDate, MustBeRebuilt };

/// Whether the main stream of a representation reference reflects what it is built from.
class NUQIOmbMasterSDUpdateStatus : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbMasterSDUpdateStatus);

 public:
  /// E_FAIL when the status is unknown, or the representation deleted.
  virtual HRESULT GetUpdateStatus(PLMRepresentationUpdateStatus& status) const = 0;

  /// `NotApplicable` where the other form fails.
  PLMRepresentationUpdateStatus GetUpdateStatus() const {
    auto status = PLMRepresentationUpdateStatus::NotApplicable;
    // A representation without a status answers `NotApplicable`.
    std::ignore = GetUpdateStatus(status);
    return status;
  }
};

using NUQIOmbMasterSDUpdateStatus_var = NUQHandle<NUQIOmbMasterSDUpdateStatus>;
