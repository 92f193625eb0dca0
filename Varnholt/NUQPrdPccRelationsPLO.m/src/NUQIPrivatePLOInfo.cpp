/*
 * Registers the interface that adds depth handling to a description.
 */
#include "NUQIPrivatePLOInfo.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrivatePLOInfo, "{5AFDCAE4-4D70-4AD4-9D5D-F88E1BD38478}");
