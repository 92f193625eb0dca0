#pragma once

#include "NUQComponentId.h"
#include "NUQPLMID.h"
#include "NUQSession.h"

/// Binds identifiers to the objects of the open session.
struct NUQPLMResolutionSpace : NUQAnnex {
  /// Null when no loaded entity has the identifier. Constant time.
  NUQBaseUnknown_var Bind(const NUQPLMID& id) const {
    NUQBaseUnknown_var object;
    // An object that is not in the session leaves the handle null, which is the answer.
    std::ignore = NUQComponentId(id.AsSimple()).QueryObjectInSession(CLSID_NUQBaseUnknown, object.Out());
    return object;
  }
};

/// Hands out the resolution space of the open session.
struct NUQPLMSpaceServices {
  /// That of 3D data, the only space of this platform; null between sessions.
  static const NUQPLMResolutionSpace* GetResolutionSpace() {
    NUQSession* session = NUQSession::Current();
    return session ? &session->Annex<NUQPLMResolutionSpace>() : nullptr;
  }
};
