/*
 * Prints a result by searching a short table of names, with hexadecimal as the fallback.
 */
#include "NUQResult.h"

#include <array>
#include <cstdint>
#include <ios>
#include <ostream>
#include <string_view>
#include <utility>

std::ostream& operator<<(std::ostream& stream, HRESULT result) {
  static constexpr std::array<std::pair<HRESULT, std::string_view>, 9> names{{
      {S_OK, "S_OK"},
      {S_FALSE, "S_FALSE"},
      {E_NOTIMPL, "E_NOTIMPL"},
      {E_NOINTERFACE, "E_NOINTERFACE"},
      {E_POINTER, "E_POINTER"},
      {E_FAIL, "E_FAIL"},
      {E_UNEXPECTED, "E_UNEXPECTED"},
      {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
      {E_INVALIDARG, "E_INVALIDARG"},
  }};
  for (const auto& [code, name] : names) {
    if (code == result) return stream << name;
  }
  // `std::hex` stays set on a stream, so without the restored flags the caller's later integers
  // would come out in hexadecimal too.
  const std::ios_base::fmtflags flags = stream.flags();
  stream << "0x" << std::hex << static_cast<std::uint32_t>(result);
  stream.flags(flags);
  return stream;
}
