#pragma once

#include "NUQList.h"
#include "NUQString.h"

/// The format of what the client core copies.
inline constexpr std::string_view PLMCompFormatId = "PLMComponentFormat";
inline constexpr std::string_view sPLMCompFormatId = PLMCompFormatId;
/// The same content, offered to applications that paste it in their own way.
inline constexpr std::string_view kPLMOpenFormatId = "PLMOpenFormat";

/// The form in which copied content is handed over.
class NUQFormat {
 public:
  explicit NUQFormat(std::string_view name) : name_(name) {}

  bool IsNamed(std::string_view name) const { return name_ == name; }

 private:
  NUQString name_;
};

using NUQListPtrNUQFormat = NUQList<const NUQFormat*>;
