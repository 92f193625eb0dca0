#pragma once

#include <cstdint>
#include <iosfwd>
#include <tuple>  // std::ignore, the one way to drop a result on purpose

/// What an operation answers: negative for a failure. `S_FALSE` is a success that means "no" or "absent".
///
/// A result cannot be dropped unseen: the compiler refuses a call whose result is neither used nor given to
/// `std::ignore`, and a deliberate drop says why (`std::ignore = call(); // why`). The enumeration has the size and the
/// cost of its 32-bit code; `static_cast<std::int32_t>` reads the code.
enum class [[nodiscard]] HRESULT : std::int32_t{};

inline constexpr HRESULT S_OK{0};
inline constexpr HRESULT S_FALSE{1};
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001U);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002U);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003U);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005U);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFU);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000EU);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057U);

constexpr bool SUCCEEDED(HRESULT result) { return static_cast<std::int32_t>(result) >= 0; }
constexpr bool FAILED(HRESULT result) { return static_cast<std::int32_t>(result) < 0; }

/// Writes the code's name where it has one ("E_FAIL"), else the code in hexadecimal.
std::ostream& operator<<(std::ostream& stream, HRESULT result);

/// Leaves the calling function with the expression's code when that is a failure.
#define NUQ_RETURN_IF_FAILED(...)                                                     \
  do {                                                                                \
    if (const HRESULT nuqResult = (__VA_ARGS__); FAILED(nuqResult)) return nuqResult; \
  } while (false)
