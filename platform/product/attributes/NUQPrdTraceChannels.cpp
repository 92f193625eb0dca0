/*
 * Defines the log objects, each built from its channel and level names; `pgp` has no verbose
 * level.
 */
#include "NUQPrdTraceChannels.h"

FLPMLog nuqprdtrace::model::verbose("model", "verbose");
FLPMLog nuqprdtrace::model::info("model", "info");
FLPMLog nuqprdtrace::model::warning("model", "warning");
FLPMLog nuqprdtrace::model::error("model", "error");

FLPMLog nuqprdtrace::pgp::info("pgp", "info");
FLPMLog nuqprdtrace::pgp::warning("pgp", "warning");
FLPMLog nuqprdtrace::pgp::error("pgp", "error");
