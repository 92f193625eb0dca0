#pragma once

#include <utility>

/// Runs an action when the scope is left, however it is left.
template <class Action>
class [[nodiscard]] NUQScopeGuard {
 public:
  explicit NUQScopeGuard(Action action) : action_(std::move(action)) {}
  NUQScopeGuard(const NUQScopeGuard&) = delete;
  NUQScopeGuard& operator=(const NUQScopeGuard&) = delete;
  ~NUQScopeGuard() { action_(); }

 private:
  Action action_;
};

/// Gives `variable` a value until the guard goes, then the one it had before.
template <class T>
auto NUQSetForScope(T& variable, T value) {
  return NUQScopeGuard([&variable, before = std::exchange(variable, std::move(value))] { variable = before; });
}
