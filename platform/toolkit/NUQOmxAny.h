#pragma once

#include <memory>
#include <type_traits>
#include <variant>

#include "NUQList.h"
#include "NUQTime.h"
#include "NUQUnicodeString.h"

/// Nothing, or a value of one of `bool`, `int`, `double`, `NUQTime`, `NUQUnicodeString` and `List`. Sixteen bytes.
class NUQOmxAny {
 public:
  enum class Kind { None, Boolean, Integer, Double, Date, String, List };
  using List = NUQList<NUQOmxAny>;

  NUQOmxAny() = default;
  NUQOmxAny(bool value) : value_(value) {}
  NUQOmxAny(int value) : value_(value) {}
  NUQOmxAny(double value) : value_(value) {}
  NUQOmxAny(NUQTime value) : value_(value) {}
  NUQOmxAny(NUQUnicodeString value);
  NUQOmxAny(std::string_view value) : NUQOmxAny(NUQUnicodeString(value)) {}
  NUQOmxAny(const char* value) : NUQOmxAny(NUQUnicodeString(value)) {}
  /// Keeps a pointer from being taken for a boolean.
  NUQOmxAny(const void*) = delete;
  static NUQOmxAny CreateList(List items = {});

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }

  /// The value when it is a `T`, else null.
  template <class T>
  const T* As() const {
    if constexpr (std::is_same_v<T, NUQUnicodeString> || std::is_same_v<T, List>) {
      const auto* box = std::get_if<Box<T>>(&value_);
      return box ? box->content.get() : nullptr;
    } else {
      return std::get_if<T>(&value_);
    }
  }
  template <class T>
  T* As() {
    return const_cast<T*>(std::as_const(*this).As<T>());
  }

  /// Writes the value and answers true when it is a `T`; otherwise `out` stays as it is.
  template <class T>
  bool TryGet(T& out) const {
    const T* value = As<T>();
    if (value) out = *value;
    return value != nullptr;
  }
  bool TryGetDouble(double& out) const { return TryGet(out); }

  /// The number of elements of a list; 0 for any other value.
  int Size() const;
  /// The element of a list at a position counted from 1, which must exist.
  const NUQOmxAny& Get(int position) const;

  bool operator==(const NUQOmxAny& other) const;

 private:
  /// A value on the heap, copied with its holder.
  template <class T>
  struct Box {
    explicit Box(T value) : content(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : content(other.content ? std::make_unique<T>(*other.content) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) { return *this = Box(other); }
    Box& operator=(Box&&) noexcept = default;
    bool operator==(const Box& other) const { return content && other.content && *content == *other.content; }

    std::unique_ptr<T> content;
  };

  std::variant<std::monostate, bool, int, double, NUQTime, Box<NUQUnicodeString>, Box<List>> value_;
};
