#pragma once

#include <sstream>

#include "NUQPrdTraceChannels.h"

/// A level of a log channel as the module writes to it: only if it was enabled at load and still is. Define one at
/// namespace scope: `const NUQPrdLogLevel info(nuqprdtrace::model::info);`
class NUQPrdLogLevel {
 public:
  explicit NUQPrdLogLevel(const FLPMLog& level) : level_(level), wasEnabledAtLoad_(level.IsEnabled()) {}

  bool WasEnabledAtLoad() const { return wasEnabledAtLoad_; }
  bool IsEnabled() const { return wasEnabledAtLoad_ && level_.IsEnabled(); }

  /// One line, made of whatever can be streamed.
  template <class... Pieces>
  void Write(const Pieces&... pieces) const {
    if (!IsEnabled()) return;
    std::ostringstream line;
    (line << ... << pieces);
    level_.WriteLine(line.str());
  }

  void WriteWithoutLineEnd(std::string_view text) const {
    if (IsEnabled()) level_.Write(text);
  }

 private:
  const FLPMLog& level_;
  bool wasEnabledAtLoad_;
};
