/*
 * Brings log entries, failed checks and abends into one form and passes them through a single
 * process-wide sink. The reporting functions build a NUQDiagnostic and call Report, which sends it
 * to the listeners or, when there are none, prints it to standard error through the stream
 * operator.
 */
#include "NUQDiagnostics.h"

#include <iostream>

#include "NUQImmortal.h"

namespace {

// A type of its own gives this file its own NUQImmortal instance, which Subscribe and Report
// share.
struct Sink : NUQSignal<const NUQDiagnostic&> {};

// Severity counts for log entries only, where whatever is not a notice is labelled an error. Both
// kinds of check get the same label, so the printed text does not tell them apart.
std::string_view Label(const NUQDiagnostic& diagnostic) {
  switch (diagnostic.kind) {
    case NUQDiagnostic::Kind::Log:
      return diagnostic.severity == NUQSeverity::Notice ? "notice" : "error";
    case NUQDiagnostic::Kind::Assertion:
      return "assertion failed";
    case NUQDiagnostic::Kind::FatalCheck:
    case NUQDiagnostic::Kind::CheckFailure:
      return "check failed";
    case NUQDiagnostic::Kind::Abend:
      break;
  }
  return "abend";
}

// The id stays empty, so the stream operator prints no brackets, and the severity keeps its
// default, DamagedData.
void ReportCheck(NUQDiagnostic::Kind kind, std::string_view text, NUQSourceLocation where) {
  NUQDiagnostics::Report({.kind = kind, .text = NUQString(text), .where = where});
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const NUQDiagnostic& diagnostic) {
  stream << diagnostic.where.file_name() << ':' << diagnostic.where.line() << ": " << Label(diagnostic) << ": ";
  if (!diagnostic.id.empty()) stream << '[' << diagnostic.id << "] ";
  return stream << diagnostic.text;
}

NUQSubscription NUQDiagnostics::Subscribe(std::function<void(const NUQDiagnostic&)> listener) {
  return NUQImmortal<Sink>().Subscribe(std::move(listener));
}

void NUQDiagnostics::Report(const NUQDiagnostic& diagnostic) {
  if (const Sink& sink = NUQImmortal<Sink>(); sink.HasListeners()) {
    sink.Send(diagnostic);
  } else {
    std::cerr << diagnostic << '\n';
  }
}

void NUQOmx::LogError(NUQSeverity severity, std::string_view id, std::string_view text, NUQSourceLocation where) {
  NUQDiagnostics::Report({NUQDiagnostic::Kind::Log, severity, NUQString(id), NUQString(text), where});
}

void NUQOmxReportAssertion(std::string_view condition, NUQSourceLocation where) {
  ReportCheck(NUQDiagnostic::Kind::Assertion, condition, where);
}

void NUQFatalErrorSimple(std::string_view condition, NUQSourceLocation where) {
  ReportCheck(NUQDiagnostic::Kind::FatalCheck, condition, where);
}

void NUQSysCheckFailureSimple(std::string_view condition, NUQSourceLocation where) {
  ReportCheck(NUQDiagnostic::Kind::CheckFailure, condition, where);
}

void NUQSysLogAbend(std::string_view message, NUQSourceLocation where) {
  ReportCheck(NUQDiagnostic::Kind::Abend, message, where);
}
