#pragma once

#include <ostream>
#include <string>
#include <type_traits>

#include "NUQError.h"
#include "NUQHandle.h"

/// How a call ended. A code that comes with a catalogued error counts as that error's id.
class Outcome {
 public:
  Outcome(HRESULT code);
  Outcome(bool answer) : Outcome(answer ? "true" : "false", !answer) {}
  /// A null handle or an empty list.
  Outcome(std::nullptr_t) : Outcome("nothing", true) {}
  Outcome(const char* errorId) : Outcome(errorId, true) {}

  static Outcome Throws() { return {"throws", true}; }
  /// Of a call without an answer.
  static Outcome Returns() { return {"returns", false}; }
  /// An object or a list that is not empty.
  static Outcome Something() { return {"something", false}; }

  /// S_OK after a change: the call has taken its arguments as they are.
  static Outcome Stores() { return {"S_OK with a change", false}; }

  template <class Call>
  static Outcome Of(const Call& call) {
    using Answer = decltype(call());
    if constexpr (std::is_void_v<Answer>) {
      call();
      return Returns();
    } else if constexpr (std::is_integral_v<Answer> || std::is_same_v<Answer, HRESULT> ||
                         std::is_same_v<Answer, Outcome>) {
      return call();
    } else if constexpr (std::is_pointer_v<Answer>) {
      return NUQHandle<std::remove_pointer_t<Answer>>::Adopt(call()) ? Something() : nullptr;
    } else if constexpr (std::is_constructible_v<bool, Answer>) {
      return call() ? Something() : nullptr;
    } else {
      return call().IsEmpty() ? nullptr : Something();
    }
  }

  /// The same, with the error that the call has left current if it failed.
  Outcome With(const NUQErrorPtr& error) const {
    return error && text_ == "E_FAIL" ? error->GetMsgId().c_str() : *this;
  }
  bool IsRefusal() const { return isRefusal_; }

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) { return stream << outcome.text_; }

 private:
  Outcome(std::string text, bool isRefusal) : text_(std::move(text)), isRefusal_(isRefusal) {}

  std::string text_;
  bool isRefusal_;
};

inline const Outcome kThrows = Outcome::Throws();
inline const Outcome kReturns = Outcome::Returns();
inline const Outcome kStores = Outcome::Stores();
