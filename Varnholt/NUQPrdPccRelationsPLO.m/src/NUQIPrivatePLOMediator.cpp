/*
 * Registers the interface that the snapshot mediator answers through a tie.
 */
#include "NUQIPrivatePLOMediator.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrivatePLOMediator, "{3582EA48-8506-496A-B2B5-57A4EB35D536}");
