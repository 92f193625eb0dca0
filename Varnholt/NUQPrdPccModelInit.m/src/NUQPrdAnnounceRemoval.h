#pragma once

#include "NUQIPrdInstancesMgmt.h"

/// `NotifyInstancesChanged` of `management`, with nothing inserted and `instance` removed. Where the management is the
/// product reference's own, which announces only to the product channel and to the reference's knowledge listeners,
/// neither the list nor the call is made while nobody listens there.
void NUQPrdAnnounceRemoval(NUQIPrdInstancesMgmt& management, NUQBaseUnknown* instance);
