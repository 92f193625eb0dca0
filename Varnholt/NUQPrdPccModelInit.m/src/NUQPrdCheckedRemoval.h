#pragma once

#include <utility>

#include "NUQBaseUnknown.h"
#include "NUQPrdRemovalSteps.h"

/// Marks, for its lifetime, the instance whose removal has passed the positioning rules, so that the deletion hook does
/// not check it again. Checks that have passed are not repeated, even if a rule has edited the structure since.
class NUQPrdCheckedRemoval {
 public:
  /// `father` stands for the reference that aggregates `instance`, and outlives the mark.
  NUQPrdCheckedRemoval(const NUQBaseUnknown* instance, const NUQPrdRemovalFather& father)
      : previous_(std::exchange(current_, {instance ? instance->GetImpl() : nullptr, &father})) {}
  NUQPrdCheckedRemoval(const NUQPrdCheckedRemoval&) = delete;
  NUQPrdCheckedRemoval& operator=(const NUQPrdCheckedRemoval&) = delete;
  ~NUQPrdCheckedRemoval() { current_ = previous_; }

  static bool IsChecked(const NUQBaseUnknown* instance) { return FatherOf(instance) != nullptr; }
  /// The checked instance's father, which the hook need not look up again; null for any other instance. An instance
  /// keeps its father for its life.
  static const NUQPrdRemovalFather* FatherOf(const NUQBaseUnknown* instance) {
    return instance && current_.instance == instance->GetImpl() ? current_.father : nullptr;
  }

 private:
  struct Mark {
    const NUQBaseUnknown* instance;
    const NUQPrdRemovalFather* father;
  };
  /// A session is used by one thread at a time, and so is its one mark, as the store's own marks of a deletion are.
  static inline constinit Mark current_{};
  Mark previous_;
};
