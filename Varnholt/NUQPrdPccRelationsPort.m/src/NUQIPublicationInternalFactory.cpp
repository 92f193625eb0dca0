/*
 * Ties the interface that creates publications to its fixed identifier.
 */
#include "NUQIPublicationInternalFactory.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPublicationInternalFactory, "{0DA1ED5D-1728-47D8-8B59-53FEBEDA3D4B}");
