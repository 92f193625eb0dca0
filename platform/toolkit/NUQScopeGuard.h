#pragma once

#include <type_traits>
#include <utility>

/// Runs an action when the scope is left, however it is left. The action runs in a destructor, perhaps while an
/// exception passes, so it must be `noexcept`: it may neither throw nor allocate.
template <class Action>
class [[nodiscard]] NUQScopeGuard {
  static_assert(std::is_nothrow_invocable_v<Action&>, "the action of a scope guard must be noexcept");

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
  static_assert(std::is_nothrow_move_assignable_v<T>);
  return NUQScopeGuard([&variable, before = std::exchange(variable, std::move(value))]() mutable noexcept {
    variable = std::move(before);
  });
}
