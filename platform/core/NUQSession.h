#pragma once

#include <memory>

#include "NUQAnnex.h"
#include "NUQHandle.h"

class NUQEntityStore;

/// Owns the entities. One session is open at a time, and one thread at a time uses it.
class NUQSession final : public NUQBaseUnknown {
  NUQ_DECLARE_CLASS;

 public:
  /// Opens the current session; none may be open.
  static void Open();
  /// Ends the current session, if any, and frees all that it owns. Objects that are still held answer `IsNull`.
  static void Close();
  /// Null between sessions.
  static NUQSession* Current();
  /// The current session; without one it throws a `NUQPreconditionError`.
  static NUQSession& Require();

  NUQEntityStore& Entities() const { return *entities_; }

  /// The session's data of a class (see `NUQAnnex`).
  template <class T>
  T& Annex() {
    return annexes_.Get<T>();
  }
  /// Null when it has not been made, or no session is open.
  template <class T>
  static T* FindAnnex() {
    const NUQSession* session = Current();
    return session ? session->annexes_.Find<T>() : nullptr;
  }

 private:
  NUQSession();
  ~NUQSession() override;

  std::unique_ptr<NUQEntityStore> entities_;
  NUQAnnexes annexes_;
};
