#pragma once

#include <string>
#include <vector>

#include "NUQDiagnostics.h"
#include "NUQPLMCommonPrivateEventServices.h"

/// Records the product events and the diagnostics from its construction on. A session must be open.
class Recorder {
 public:
  Recorder();

  /// The action of each event.
  std::vector<NUQPLMModelerEventActionType> Actions() const;
  /// The id of each log entry, and the condition of each failed check.
  std::vector<std::string> Reports() const;
  void Clear();
  /// Stops listening to the product events, for a test of what others hear alone.
  void StopRecordingEvents() { toEvents_.reset(); }

  std::vector<NUQPLMEvent> events;
  std::vector<NUQDiagnostic> diagnostics;

 private:
  NUQSubscription toEvents_;
  NUQSubscription toDiagnostics_;
};
