#pragma once

#include <string_view>

/// A named trace for developers. It writes to standard error, and is off until the application turns it on.
class NUQTrace {
 public:
  /// The name must outlive the trace.
  constexpr explicit NUQTrace(std::string_view name) : name_(name) {}

  /// It holds for every trace of the name, in the whole process.
  void SetActive(bool isActive) const;
  bool IsActive() const;

  /// Writes the text and ends the line, when the trace is on.
  void WriteLine(std::string_view text) const;

 private:
  std::string_view name_;
};
