/*
 * Ties the interface that NotifyOwner calls to its fixed identifier.
 */
#include "NUQIPrdRepositionablePublicationsDef.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrdRepositionablePublicationsDef, "{59B5D7CE-A172-4F5E-ACC8-6ED4A9A9281F}");
