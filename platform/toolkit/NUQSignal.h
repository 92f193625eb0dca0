#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Keeps a listener subscribed for as long as it is held. It may outlive what it listens to.
using NUQSubscription = std::shared_ptr<void>;

/// Delivers notices to its listeners in the order of their subscription, and keeps none.
template <class... Arguments>
class NUQSignal {
 public:
  using Listener = std::function<void(Arguments...)>;

  [[nodiscard]] NUQSubscription Subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
  }

  bool HasListeners() const {
    for (const auto& entry : listeners_) {
      if (!entry.expired()) return true;
    }
    return false;
  }

  /// A listener may subscribe and unsubscribe while it is being called.
  void Send(Arguments... arguments) const {
    for (const auto& entry : std::vector(listeners_)) {
      if (const auto listener = entry.lock()) (*listener)(arguments...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};
