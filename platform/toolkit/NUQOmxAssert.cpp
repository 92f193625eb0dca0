/*
 * Reports before throwing, so that a caught exception still leaves its report.
 */
#include "NUQOmxAssert.h"

#include "NUQDiagnostics.h"
#include "NUQError.h"

void NUQOmxAssertImpl(std::string_view condition, NUQSourceLocation where) {
  NUQOmxReportAssertion(condition, where);
  throw NUQPreconditionError(condition, where);
}
