#pragma once

#include <functional>

#include "NUQAnnex.h"
#include "NUQSession.h"
#include "PLMIRepresentationLoadMode.h"

/// The application's share in switching the loading modes of representation references. A step that is not set
/// succeeds; one that fails may say why with `NUQError::GetReturn`.
struct NUQOmbRepLoader : NUQAnnex {
  using Step = std::function<HRESULT(NUQBaseUnknown& representation, PLMRepLoadMode mode)>;

  /// The open session's loader, to be set.
  static NUQOmbRepLoader& Current() { return NUQSession::Require().Annex<NUQOmbRepLoader>(); }

  /// Whether the representation's stored data can be reached. Work modes pass over the others.
  std::function<bool(const NUQBaseUnknown& representation)> canReach;
  /// A failure refuses the switch. All representations of a run are checked before any is loaded.
  Step checkSwitch;
  /// Brings the data into the mode (see `NUQOmbRepContent`). After a failure the representation keeps its mode.
  Step load;
};
