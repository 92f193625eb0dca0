/*
 * Keeps the one current session in a file-level pointer. `Close` clears that pointer last, so
 * whatever the teardown calls still finds the session, by then marked destroyed.
 */
#include "NUQSession.h"

#include "NUQEntityStore.h"
#include "NUQRegistration.h"

namespace {

constinit NUQSession* current = nullptr;

}  // namespace

NUQSession::NUQSession() : entities_(std::make_unique<NUQEntityStore>()) {}
NUQSession::~NUQSession() = default;

void NUQSession::Open() {
  NUQOmxAssert(!current, "no session is open");
  current = new NUQSession;
}

void NUQSession::Close() {
  // The second test ends a nested call, made while the teardown below is running.
  if (!current || current->IsNull()) return;
  const auto session = NUQOmxSR<NUQSession>::Adopt(current);
  session->MarkDestroyed();
  session->entities_->RetireAll();
  session->annexes_.Clear();
  current = nullptr;
}

NUQSession* NUQSession::Current() { return current; }

NUQSession& NUQSession::Require() {
  NUQOmxAssert(current != nullptr, "a session is open");
  return *current;
}

NUQ_DEFINE_PLAIN(NUQSession, "NUQNull");
