/*
 * Completes the context snapshot as a plain class with its own name; its behaviour is inherited.
 */
#include "NUQOmbCtxSnapshot.h"

#include "NUQRegistration.h"

NUQ_DEFINE_PLAIN(NUQOmbCtxSnapshot, "NUQNull");
