#include "NUQIPsiInternalBasicRepRefFactory.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPsiInternalBasicRepRefFactory, "{AF37F13A-49DA-400D-A35C-BF5F70900BC4}");
