#include "NUQUnicodeString.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace {

/// The lead bytes of well-formed UTF-8 sequences of two to four bytes, with the range that each allows for the
/// second byte; the later bytes lie in 0x80..0xBF. The narrow second ranges exclude overlong forms, the surrogates
/// and code points beyond U+10FFFF.
struct Lead {
  unsigned char first, last;
  std::size_t length;
  unsigned char secondLow, secondHigh;
};
constexpr std::array kLeads{Lead{0xC2, 0xDF, 2, 0x80, 0xBF}, Lead{0xE0, 0xE0, 3, 0xA0, 0xBF},
                            Lead{0xE1, 0xEC, 3, 0x80, 0xBF}, Lead{0xED, 0xED, 3, 0x80, 0x9F},
                            Lead{0xEE, 0xEF, 3, 0x80, 0xBF}, Lead{0xF0, 0xF0, 4, 0x90, 0xBF},
                            Lead{0xF1, 0xF3, 4, 0x80, 0xBF}, Lead{0xF4, 0xF4, 4, 0x80, 0x8F}};

unsigned char ByteAt(std::string_view text, std::size_t index) { return static_cast<unsigned char>(text[index]); }

/// Most names and values are, and then each byte is a well-formed character. The bytes are read eight at a time.
bool IsAscii(std::string_view text) {
  std::uint64_t bits = 0;
  std::size_t index = 0;
  for (; index + sizeof bits <= text.size(); index += sizeof bits) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + index, sizeof word);
    bits |= word;
  }
  for (; index < text.size(); ++index) bits |= static_cast<unsigned char>(text[index]);
  return (bits & 0x8080808080808080) == 0;
}

/// The length of the well-formed character at the start of `text`, which is not empty; 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
  const unsigned char first = ByteAt(text, 0);
  if (first < 0x80) return 1;
  const auto* lead = std::find_if(kLeads.begin(), kLeads.end(), [&](const Lead& candidate) {
    return first >= candidate.first && first <= candidate.last;
  });
  if (lead == kLeads.end() || text.size() < lead->length) return 0;
  const unsigned char second = ByteAt(text, 1);
  if (second < lead->secondLow || second > lead->secondHigh) return 0;
  for (std::size_t index = 2; index < lead->length; ++index) {
    if ((ByteAt(text, index) & 0xC0) != 0x80) return 0;
  }
  return lead->length;
}

/// Calls `visit(character, isWellFormed)` for each character in turn while it answers true. A byte that begins no
/// well-formed character is a character of its own.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t length = CharacterLength(text);
    if (!visit(text.substr(0, std::max<std::size_t>(length, 1)), length > 0)) return;
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
}

}  // namespace

bool NUQUnicodeString::IsWellFormed(std::string_view text) {
  if (IsAscii(text)) return true;
  bool isWellFormed = true;
  ForEachCharacter(text, [&](std::string_view, bool isCharacter) { return isWellFormed = isCharacter; });
  return isWellFormed;
}

int NUQUnicodeString::GetLengthInChar() const {
  if (IsAscii(bytes_)) return static_cast<int>(bytes_.size());
  int length = 0;
  ForEachCharacter(bytes_, [&](std::string_view, bool) { return ++length, true; });
  return length;
}

NUQUnicodeString NUQUnicodeString::Left(int count) const {
  std::size_t end = 0;
  ForEachCharacter(bytes_, [&](std::string_view character, bool) {
    if (count-- <= 0) return false;
    end += character.size();
    return true;
  });
  return bytes_.substr(0, end);
}

NUQUnicodeString NUQUnicodeString::Mended() const {
  if (IsWellFormed()) return *this;
  std::string mended;
  ForEachCharacter(bytes_, [&](std::string_view character, bool isCharacter) {
    mended += isCharacter ? character : kReplacementCharacter;
    return true;
  });
  return mended;
}

std::ostream& operator<<(std::ostream& stream, const NUQUnicodeString& text) { return stream << text.Utf8(); }
