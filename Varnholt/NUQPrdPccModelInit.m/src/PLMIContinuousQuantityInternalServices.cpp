#include "PLMIContinuousQuantityInternalServices.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(PLMIContinuousQuantityInternalServices, "{FEB5570C-C025-4DF5-A4CF-A48569809D90}");
