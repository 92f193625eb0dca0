#include "NUQIPLMPrivateAxisSystem.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPLMPrivateAxisSystem, "{8F76440A-C60F-4F1D-9517-353A647F5C91}");
