#pragma once

#include "NUQDiagnostics.h"
#include "NUQIPrdOldPGPManagerFactory.h"
#include "NUQInstantiateComponent.h"

/// The manager that one operation of the application's factory makes for a holder, or null. A missing factory is
/// reported.
template <class Create, class Holder>
NUQIPrdOldPGPManager_var NUQPrdMakeOldPGPManager(Create create, const Holder& holder) {
  NUQIPrdOldPGPManager_var manager;
  if (const auto factory = NUQInstantiateComponent<NUQIPrdOldPGPManagerFactory>(kOldPGPManagerFactoryName)) {
    // A factory that fails leaves the manager null, which the caller tests.
    std::ignore = (*factory.*create)(manager.Out(), holder);
  } else {
    NUQFatalErrorSimple("spOldPGPMgrFactory");
  }
  return manager;
}
