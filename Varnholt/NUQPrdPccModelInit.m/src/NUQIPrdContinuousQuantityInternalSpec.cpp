#include "NUQIPrdContinuousQuantityInternalSpec.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrdContinuousQuantityInternalSpec, "{E8BD2909-5774-4600-A4BB-B4A971C493D0}");
