/*
 * Defines one interface under a fixed identifier, with no logic of its own.
 */
#include "NUQIPLMInternalBasicRepresentations.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPLMInternalBasicRepresentations, "{385AA212-D34E-4F3C-9634-50AD69F35948}");
