#pragma once

#include <cstdint>
#include <string_view>

/// The 128-bit identifier of an interface or a class.
struct IID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  /// Reads the form "{8DB1E000-855C-0000-0280-030DE3000000}".
  static consteval IID Parse(std::string_view text) {
    IID id;
    int digits = 0;
    for (const char c : text) {
      if (c == '{' || c == '-' || c == '}') continue;
      std::uint64_t& half = digits++ < 16 ? id.high : id.low;
      half = half << 4 | static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return digits == 32 ? id : throw "an identifier has 32 hexadecimal digits";
  }

  /// The identifier of whatever has none assigned: a hash of its name.
  static constexpr IID FromName(std::string_view name) {
    IID id{0xCBF29CE484222325, 0x9E3779B97F4A7C15};
    for (const char c : name) {
      id.high = (id.high ^ static_cast<unsigned char>(c)) * 0x100000001B3;
      id.low = (id.low ^ (id.high >> 29)) * 0xD6E8FEB86659FD93;
    }
    return id;
  }

  bool operator==(const IID&) const = default;
};
