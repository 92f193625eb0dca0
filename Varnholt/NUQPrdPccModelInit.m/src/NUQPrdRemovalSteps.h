#pragma once

// Steps of the removal of a product instance, each as the interface that it names would take it. Where that is the
// product reference's own, they make no list and ask no interface that only its own code would receive.

#include "NUQIPrdInstancesMgmt.h"

/// `CheckInstancesToRemove` of `management` for a list of `instance` alone, which is made only where the management is
/// not the product reference's own.
HRESULT NUQPrdCheckInstanceToRemove(const NUQIPrdInstancesMgmt& management, const NUQBaseUnknown_var& instance);

/// `NotifyInstancesChanged` of `management`, with nothing inserted and `instance` removed. Where the management is the
/// product reference's own, which announces only to the product channel and to the reference's knowledge listeners,
/// neither the list nor the call is made while nobody listens there.
void NUQPrdAnnounceRemoval(NUQIPrdInstancesMgmt& management, NUQBaseUnknown* instance);

/// Whether `RemovePLMInstance` of the father's instance-name manager could do anything. The product reference's own
/// only checks the instance, whose names leave the father's index with its entity, and is not asked.
bool NUQPrdNamesHearOfRemoval(const NUQBaseUnknown& father);
