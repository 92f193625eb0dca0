#pragma once

#include <utility>

#include "NUQBaseUnknown.h"

/// Marks, for its lifetime, the instance whose removal has passed the positioning rules, so that the deletion hook does
/// not check it again. Checks that have passed are not repeated, even if a rule has edited the structure since.
class NUQPrdCheckedRemoval {
 public:
  explicit NUQPrdCheckedRemoval(const NUQBaseUnknown* instance)
      : previous_(std::exchange(current_, instance ? instance->GetImpl() : nullptr)) {}
  NUQPrdCheckedRemoval(const NUQPrdCheckedRemoval&) = delete;
  NUQPrdCheckedRemoval& operator=(const NUQPrdCheckedRemoval&) = delete;
  ~NUQPrdCheckedRemoval() { current_ = previous_; }

  static bool IsChecked(const NUQBaseUnknown* instance) { return instance && current_ == instance->GetImpl(); }

 private:
  static inline thread_local const NUQBaseUnknown* current_ = nullptr;
  const NUQBaseUnknown* previous_;
};
