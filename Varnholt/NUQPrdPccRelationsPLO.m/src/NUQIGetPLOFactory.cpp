/*
 * Registers the interface through which the session hands out its PLO factory.
 */
#include "NUQIGetPLOFactory.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIGetPLOFactory, "{BEBA954B-0889-4C13-8ACF-78087782F68D}");
