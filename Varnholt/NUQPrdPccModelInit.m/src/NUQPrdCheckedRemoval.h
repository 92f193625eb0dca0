#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "NUQBaseUnknown.h"
#include "NUQPLMClientCore.h"
#include "NUQPrdRemovalSteps.h"

/// What the delete rule found of an instance's "V_isJRVLControlled": the answer of `NUQPrdCheckIsJRVLControlled`,
/// with the content revision taken before it was read.
struct NUQPrdControlRead {
  HRESULT controlled = S_OK;
  std::uint64_t revision = 0;
};

/// Marks, for its lifetime, the instance whose removal has passed the positioning rules, so that the deletion hook does
/// not check it again. Checks that have passed are not repeated, even if a rule has edited the structure since.
class NUQPrdCheckedRemoval {
 public:
  /// `father` stands for the reference that aggregates `instance`, and outlives the mark. `read` is what the request's
  /// delete rule read of the instance.
  NUQPrdCheckedRemoval(const NUQBaseUnknown* instance, const NUQPrdRemovalFather& father, NUQPrdControlRead read)
      : previous_(std::exchange(current_, {instance ? instance->GetImpl() : nullptr, &father, read})) {}
  NUQPrdCheckedRemoval(const NUQPrdCheckedRemoval&) = delete;
  NUQPrdCheckedRemoval& operator=(const NUQPrdCheckedRemoval&) = delete;
  ~NUQPrdCheckedRemoval() { current_ = previous_; }

  static bool IsChecked(const NUQBaseUnknown* instance) { return FatherOf(instance) != nullptr; }
  /// The checked instance's father, which the hook need not look up again; null for any other instance. An instance
  /// keeps its father for its life.
  static const NUQPrdRemovalFather* FatherOf(const NUQBaseUnknown* instance) {
    return instance && current_.instance == instance->GetImpl() ? current_.father : nullptr;
  }
  /// What the request's delete rule read of the checked instance's flag, while no entity's data has changed since, so
  /// that the hook's rule need not read it again; none for any other instance, or once something has changed.
  static std::optional<HRESULT> ControlOf(const NUQBaseUnknown* instance) {
    if (!IsChecked(instance) || current_.read.revision != NUQPLMClientCore::ContentRevision()) return std::nullopt;
    return current_.read.controlled;
  }

 private:
  struct Mark {
    const NUQBaseUnknown* instance;
    const NUQPrdRemovalFather* father;
    NUQPrdControlRead read;
  };
  /// A session is used by one thread at a time, and so is its one mark, as the store's own marks of a deletion are.
  static inline constinit Mark current_{};
  Mark previous_;
};
