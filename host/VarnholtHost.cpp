/*
 * Prepares the module once per process and keeps a session open while a Session object lives. Its
 * constructor calls Start, which declares the resources before the modeler initialises; call_once
 * makes concurrent callers wait until the first has finished.
 */
#include "VarnholtHost.h"

#include <mutex>

#include "NUQIPLMClientCoreModelerInitialisation.h"
#include "NUQInstantiateComponent.h"
#include "NUQRegistration.h"
#include "NUQSession.h"
#include "ProductMessages.h"
#include "ProductSchema.h"

void VarnholtHost::DeclareResources() {
  static std::once_flag once;
  std::call_once(once, [] {
    DeclareProductSchema();
    RegisterProductMessages();
  });
}

void VarnholtHost::Start() {
  static std::once_flag once;
  std::call_once(once, [] {
    DeclareResources();
    if (const auto modeler = NUQInstantiateComponent<NUQIPLMClientCoreModelerInitialisation>("PRODUCT_INIT")) {
      modeler->InitializeModeler();
    }
  });
}

VarnholtHost::Session::Session() {
  Start();
  NUQSession::Open();
}

VarnholtHost::Session::~Session() { NUQSession::Close(); }

NUQ_DEFINE_MODULE;
