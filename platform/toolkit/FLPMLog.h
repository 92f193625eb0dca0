#pragma once

#include "NUQSignal.h"
#include "NUQString.h"

/// One level of a log channel. It is off unless the environment variable "NUQPRDTRACE", a comma-separated list such as
/// "pgp,model.error", names it or its channel. Its lines go to standard error while nobody subscribes.
class FLPMLog {
 public:
  /// Indents the lines of all channels for a scope.
  class Indentation {
   public:
    /// Writes the title at the depth, and what follows one step deeper.
    Indentation(const FLPMLog& level, std::string_view title, int depth);
    Indentation(const Indentation&) = delete;
    Indentation& operator=(const Indentation&) = delete;
    ~Indentation();

   private:
    int outerDepth_;
  };

  FLPMLog(std::string_view channel, std::string_view level);
  FLPMLog(const FLPMLog&) = delete;
  FLPMLog& operator=(const FLPMLog&) = delete;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

  /// Both write only if the level is enabled. A line is indented and gets a line end.
  void Write(std::string_view text) const;
  void WriteLine(std::string_view text) const;
  [[nodiscard]] NUQSubscription Subscribe(std::function<void(std::string_view text)> listener) {
    return lines_.Subscribe(std::move(listener));
  }

 private:
  bool isEnabled_;
  NUQSignal<std::string_view> lines_;
};
