#include "NUQIValue.h"

#include <charconv>

namespace {

template <class Number>
NUQUnicodeString Shortest(Number number) {
  char digits[32];
  return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

NUQUnicodeString Bracketed(const NUQListValNUQIValue_var& values) {
  NUQUnicodeString text = "[";
  std::string_view separator;
  for (const NUQIValue_var& value : values) {
    text += std::exchange(separator, ", ");
    if (value) text += value->AsString();
  }
  return text += "]";
}

}  // namespace

NUQUnicodeString NUQIValue::AsString() const {
  const NUQOmxAny& content = Content();
  if (const auto* text = content.As<NUQUnicodeString>()) return *text;
  if (const auto* flag = content.As<bool>()) return *flag ? "true" : "false";
  if (const auto* integer = content.As<int>()) return Shortest(*integer);
  if (const auto* real = content.As<double>()) return Shortest(*real);
  if (const auto* date = content.As<NUQTime>()) return Shortest(date->seconds);
  const NUQListValNUQIValue_var* values = AsList();
  return values ? Bracketed(*values) : NUQUnicodeString();
}

bool NUQIValue::AsBoolean() const {
  bool value = false;
  Content().TryGet(value);
  return value;
}

int NUQIValue::AsInteger() const {
  int value = 0;
  Content().TryGet(value);
  return value;
}

double NUQIValue::AsReal() const {
  double value = AsInteger();
  Content().TryGet(value);
  return value;
}
