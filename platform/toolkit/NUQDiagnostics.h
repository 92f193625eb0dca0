#pragma once

#include <functional>
#include <iosfwd>

#include "NUQSignal.h"
#include "NUQSourceLocation.h"
#include "NUQString.h"

enum class NUQSeverity { Notice = 0, DamagedData = 1 };

/// One report of something unexpected.
struct NUQDiagnostic {
  enum class Kind { Log, Assertion, FatalCheck, CheckFailure, Abend };

  Kind kind = Kind::Log;
  NUQSeverity severity = NUQSeverity::DamagedData;
  /// The error id of a log entry; empty for the other kinds.
  NUQString id;
  /// The message, or the condition that failed.
  NUQString text;
  NUQSourceLocation where;
};

std::ostream& operator<<(std::ostream& stream, const NUQDiagnostic& diagnostic);

/// The sink of all reports. It writes to standard error while nobody subscribes. No report ends the process.
namespace NUQDiagnostics {
[[nodiscard]] NUQSubscription Subscribe(std::function<void(const NUQDiagnostic&)> listener);
void Report(const NUQDiagnostic& diagnostic);
}  // namespace NUQDiagnostics

namespace NUQOmx {
void LogError(NUQSeverity severity, std::string_view id, std::string_view text,
              NUQSourceLocation where = NUQSourceLocation::current());
}

/// Reports an assertion about stored data and returns; the caller goes on safely.
void NUQOmxReportAssertion(std::string_view condition, NUQSourceLocation where = NUQSourceLocation::current());

/// These three report and return; the caller goes on safely.
void NUQFatalErrorSimple(std::string_view condition, NUQSourceLocation where = NUQSourceLocation::current());
void NUQSysCheckFailureSimple(std::string_view condition, NUQSourceLocation where = NUQSourceLocation::current());
void NUQSysLogAbend(std::string_view message, NUQSourceLocation where = NUQSourceLocation::current());
