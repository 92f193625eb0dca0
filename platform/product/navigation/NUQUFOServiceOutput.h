#pragma once

#include <functional>

#include "NUQHandle.h"
#include "NUQSignal.h"

/// An operation that has been declared, so that the application can reroute the links that it affects.
class NUQUFOServiceOutput final : public NUQBaseUnknown {
 public:
  enum class Operation { Insert, Replace, BeginMoveTo, EndMoveTo };
  /// A root reference, then instances from the top down.
  using Path = NUQListPtrNUQBaseUnknown;

  /// Hears the declarations of the open session until the subscription goes. None is kept.
  [[nodiscard]] static NUQSubscription Subscribe(std::function<void(const NUQUFOServiceOutput&)> listener);
  /// Tells the listeners of an operation, and gives its record.
  static NUQOmxSR<NUQUFOServiceOutput> Declare(Operation operation, NUQList<Path> paths);

  NUQUFOServiceOutput(Operation operation, NUQList<Path> paths) : operation_(operation), paths_(std::move(paths)) {}

  /// Tells the listeners of an operation whose record was made beforehand.
  void Announce() const;

  Operation GetOperation() const { return operation_; }
  const NUQList<Path>& GetPaths() const { return paths_; }

 private:
  Operation operation_;
  NUQList<Path> paths_;
};
