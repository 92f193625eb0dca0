/*
 * Decides at construction whether a log level is on, then hands its text to the subscribers or
 * else to standard error, with lines indented by a depth that all levels share within a thread.
 */
#include "FLPMLog.h"

#include <iostream>
#include <utility>

#include "NUQGetEnv.h"

namespace {

constexpr std::size_t kSpacesPerDepth = 2;
thread_local int currentDepth = 0;

bool IsAskedFor(const NUQString& name) {
  const char* names = NUQGetEnv("NUQPRDTRACE");
  // The added commas make only whole entries match: "pgp,model.error" contains "model.error" but
  // not "model".
  return names && ("," + NUQString(names) + ",").find("," + name + ",") != NUQString::npos;
}

}  // namespace

FLPMLog::FLPMLog(std::string_view channel, std::string_view level)
    : isEnabled_(IsAskedFor(NUQString(channel)) || IsAskedFor(NUQString(channel).append(".").append(level))) {}

void FLPMLog::Write(std::string_view text) const {
  if (!isEnabled_) return;
  if (lines_.HasListeners()) {
    lines_.Send(text);
  } else {
    std::cerr << text;
  }
}

void FLPMLog::WriteLine(std::string_view text) const {
  if (isEnabled_) Write(NUQString(kSpacesPerDepth * currentDepth, ' ').append(text).append("\n"));
}

// The clamp matters because a negative depth would become a huge unsigned count of spaces.
FLPMLog::Indentation::Indentation(const FLPMLog& level, std::string_view title, int depth)
    : outerDepth_(std::exchange(currentDepth, std::max(depth, 0))) {
  level.WriteLine(title);
  ++currentDepth;
}

FLPMLog::Indentation::~Indentation() { currentDepth = outerDepth_; }
