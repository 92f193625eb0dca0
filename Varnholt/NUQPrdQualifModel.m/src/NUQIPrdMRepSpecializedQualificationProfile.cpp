/*
 * Defines the specialized profile interface and ties it to its identifier.
 */
#include "NUQIPrdMRepSpecializedQualificationProfile.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrdMRepSpecializedQualificationProfile, "{80C704C1-14BA-4A4E-B414-51E1332A0799}");
