#include "NUQObject.h"
#include "NUQRegistration.h"

NUQ_REGISTER_CREATION("PRODUCT_INIT", [] { return NUQMake<NUQObject>("PRODUCT_INIT"); });
