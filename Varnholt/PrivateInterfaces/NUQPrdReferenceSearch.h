#pragma once

#include "NUQIPLMNavReference.h"
#include "NUQPLMID.h"

/// Two questions of `NUQPrdNavigationServices`, asked of several references at once. What these share is visited once.
namespace NUQPrdReferenceSearch {

/// `IsReferenceAParentOfOne` for any of the references.
bool IsOneBelowAny(const NUQOmxArray<NUQPLMID_Simple>& candidates, const NUQOmxArray<NUQNavReferenceSR>& references);

/// `IsOneReferenceAParent` for any of the references.
bool IsOneAboveAny(const NUQOmxArray<NUQNavReferenceSR>& references, const NUQNavReferenceSR& top,
                   const NUQOmxArray<NUQNavReferenceSR>& candidates);

}  // namespace NUQPrdReferenceSearch
