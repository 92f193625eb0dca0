/*
 * Defines the root adapter's class as an extension of stateful kind.
 */
#include "NUQIVariabilityExpositionRootAdapter.h"

#include "NUQRegistration.h"

NUQ_DEFINE_EXTENSION(NUQIVariabilityExpositionRootAdapter, ClassKind::Stateful, "NUQNull");
