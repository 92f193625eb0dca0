#pragma once

#include <concepts>
#include <iosfwd>
#include <utility>

#include "NUQString.h"

/// Text for people: object names and string values. It is held as UTF-8; lengths and positions count characters.
/// The entity store takes only well-formed text (`IsWellFormed`); anything else is refused where it enters.
class NUQUnicodeString {
 public:
  /// U+FFFD, which stands for a byte that begins no character.
  static constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

  /// The answers of `Compare`. This platform knows no near matches, so it never answers `Near`.
  enum class Match { Different = 0, Near = 1, Identical = 2 };

  NUQUnicodeString() = default;
  /// A null pointer gives the empty string.
  NUQUnicodeString(const char* text) : bytes_(text ? text : "") {}
  NUQUnicodeString(std::string_view text) : bytes_(text) {}
  NUQUnicodeString(std::string text) : bytes_(std::move(text)) {}

  operator std::string_view() const { return bytes_; }
  const std::string& Utf8() const { return bytes_; }

  bool IsEmpty() const { return bytes_.empty(); }
  /// Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate
  /// and nothing beyond U+10FFFF. Linear in the length.
  static bool IsWellFormed(std::string_view text);
  bool IsWellFormed() const { return IsWellFormed(bytes_); }
  /// A copy in which each byte that begins no well-formed character is replaced by U+FFFD.
  NUQUnicodeString Mended() const;

  /// The number of characters. A byte that begins no well-formed character counts as one, so that the length of
  /// text that is not UTF-8 is never less than it looks.
  int GetLengthInChar() const;
  /// The first `count` characters, or all when there are fewer; counted as `GetLengthInChar` counts.
  NUQUnicodeString Left(int count) const;
  Match Compare(std::string_view other) const { return bytes_ == other ? Match::Identical : Match::Different; }

  NUQUnicodeString& operator+=(std::string_view text) {
    bytes_ += text;
    return *this;
  }
  NUQUnicodeString operator+(std::string_view text) const { return NUQUnicodeString(*this) += text; }

  template <std::convertible_to<std::string_view> Text>
  bool operator==(const Text& other) const {
    return bytes_ == std::string_view(other);
  }

 private:
  std::string bytes_;
};

std::ostream& operator<<(std::ostream& stream, const NUQUnicodeString& text);
