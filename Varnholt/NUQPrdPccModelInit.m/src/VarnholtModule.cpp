#include "NUQRegistration.h"

NUQ_DEFINE_MODULE;
