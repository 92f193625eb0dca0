/*
 * Defines the private repositionable interface and ties it to its fixed identifier.
 */
#include "NUQIPrdRepositionablePrivateDef.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrdRepositionablePrivateDef, "{A0EA96CB-7D01-43E8-AC17-F23311768AA3}");
