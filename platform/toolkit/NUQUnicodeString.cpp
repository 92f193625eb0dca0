#include "NUQUnicodeString.h"

#include <algorithm>
#include <ostream>

namespace {

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

int NUQUnicodeString::GetLengthInChar() const {
  return static_cast<int>(std::count_if(bytes_.begin(), bytes_.end(), BeginsCharacter));
}

NUQUnicodeString NUQUnicodeString::Left(int count) const {
  const auto end =
      std::find_if(bytes_.begin(), bytes_.end(), [&](char byte) { return BeginsCharacter(byte) && count-- <= 0; });
  return std::string(bytes_.begin(), end);
}

std::ostream& operator<<(std::ostream& stream, const NUQUnicodeString& text) { return stream << text.Utf8(); }
