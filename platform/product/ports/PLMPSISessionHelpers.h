#pragma once

#include <optional>

#include "NUQIAdpEnvironment.h"
#include "NUQSession.h"

/// The environment in which the user of the session works.
class PLMPSISessionHelpers final : public NUQAnnex {
 public:
  /// They belong to the open session; E_FAIL, with null, without one.
  static HRESULT GetSessionHelpers(PLMPSISessionHelpers*& helpers) {
    NUQSession* session = NUQSession::Current();
    helpers = session ? &session->Annex<PLMPSISessionHelpers>() : nullptr;
    return helpers ? S_OK : E_FAIL;
  }

  /// S_FALSE, with null, until the application has set one.
  HRESULT GetCurrentEnvironment(const NUQIAdpEnvironment*& environment) const {
    environment = environment_ ? &*environment_ : nullptr;
    return environment ? S_OK : S_FALSE;
  }
  void SetCurrentEnvironment(NUQIAdpEnvironment environment) { environment_ = std::move(environment); }

 private:
  std::optional<NUQIAdpEnvironment> environment_;
};
