#pragma once

#include "FLPMLog.h"

/// The log channel "model": the creation of product references.
namespace nuqprdtrace::model {
extern FLPMLog verbose;
extern FLPMLog info;
extern FLPMLog warning;
extern FLPMLog error;
}  // namespace nuqprdtrace::model

/// The log channel "pgp": the migration of graphic properties.
namespace nuqprdtrace::pgp {
extern FLPMLog info;
extern FLPMLog warning;
extern FLPMLog error;

/// An indented scope whose title goes to `info`.
struct IndentScopeGuard : FLPMLog::Indentation {
  IndentScopeGuard(std::string_view title, int depth) : Indentation(info, title, depth) {}
};
}  // namespace nuqprdtrace::pgp
