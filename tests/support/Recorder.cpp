/*
 * Collects product events and diagnostics in order of arrival, until Clear empties both lists.
 */
#include "Recorder.h"

// Both callbacks capture this, so the recorder must stay at its address while it is subscribed.
Recorder::Recorder()
    : toEvents_(NUQPLMCommonPrivateEventServices(kProductEventChannel).Subscribe([this](const NUQPLMEvent& event) {
        events.push_back(event);
      })),
      toDiagnostics_(
          NUQDiagnostics::Subscribe([this](const NUQDiagnostic& report) { diagnostics.push_back(report); })) {}

std::vector<NUQPLMModelerEventActionType> Recorder::Actions() const {
  std::vector<NUQPLMModelerEventActionType> actions;
  for (const NUQPLMEvent& event : events) actions.push_back(event.action);
  return actions;
}

std::vector<std::string> Recorder::Reports() const {
  std::vector<std::string> reports;
  // A report without an id is listed by its text.
  for (const NUQDiagnostic& report : diagnostics) reports.push_back(report.id.empty() ? report.text : report.id);
  return reports;
}

void Recorder::Clear() {
  events.clear();
  diagnostics.clear();
}
