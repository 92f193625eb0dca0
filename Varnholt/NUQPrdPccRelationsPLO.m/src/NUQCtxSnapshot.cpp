#include "NUQCtxSnapshot.h"

#include "NUQRegistration.h"

NUQCtxSnapshot::NUQCtxSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor) : NUQOmbCtxSnapshot(descriptor) {}

NUQCtxSnapshot::~NUQCtxSnapshot() = default;

NUQBaseUnknown* NUQCtxSnapshot::CreateItself() { return nullptr; }

NUQ_DEFINE_PLAIN(NUQCtxSnapshot, "NUQNull");
