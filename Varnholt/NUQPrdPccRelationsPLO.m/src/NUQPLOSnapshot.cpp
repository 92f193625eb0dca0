/*
 * Hands the descriptor to PLM3DVOSnapshot; the mediator extension attaches to this type by its
 * name.
 */
#include "NUQPLOSnapshot.h"

#include "NUQRegistration.h"

NUQPLOSnapshot::NUQPLOSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor) : PLM3DVOSnapshot(descriptor) {}

NUQPLOSnapshot::~NUQPLOSnapshot() = default;

NUQBaseUnknown* NUQPLOSnapshot::CreateItself() { return nullptr; }

NUQ_DEFINE_PLAIN(NUQPLOSnapshot, "NUQNull");
