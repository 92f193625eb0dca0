/*
 * Defines the string behind SetScaleAtInit, a single one for the process.
 */
#include "PLMRepClientCoreServices.h"

NUQUnicodeString PLMRepClientCoreServices::Scale_at_init;
