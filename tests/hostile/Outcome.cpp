/*
 * Turns an HRESULT into the text and the refusal flag by which outcomes are compared and printed.
 */
#include "Outcome.h"

#include <map>

namespace {

// Outcome::With looks for the exact text "E_FAIL" before it puts an error's id in its place, so
// that spelling must stay.
std::string NameOf(HRESULT code) {
  static const std::map<HRESULT, std::string> kNames = {{S_OK, "S_OK"},
                                                        {S_FALSE, "S_FALSE"},
                                                        {E_FAIL, "E_FAIL"},
                                                        {E_NOTIMPL, "E_NOTIMPL"},
                                                        {E_INVALIDARG, "E_INVALIDARG"},
                                                        {E_UNEXPECTED, "E_UNEXPECTED"},
                                                        {E_POINTER, "E_POINTER"},
                                                        {E_NOINTERFACE, "E_NOINTERFACE"}};
  const auto found = kNames.find(code);
  // A code outside the table shows as signed decimal, so failures print as negative numbers.
  return found == kNames.end() ? std::to_string(static_cast<std::int32_t>(code)) : found->second;
}

}  // namespace

// S_FALSE is no refusal, since FAILED holds for negative codes alone.
Outcome::Outcome(HRESULT code) : Outcome(NameOf(code), FAILED(code)) {}
