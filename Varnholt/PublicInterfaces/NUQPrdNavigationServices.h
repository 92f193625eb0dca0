#pragma once

#include <vector>

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPLMNavInstance.h"
#include "NUQPLMID.h"
#include "VarnholtExport.h"

/// Questions of descent among product references. Whatever is null, empty or deleted gives false. Each visits a
/// reference at most once, however often it is shared, and works at any depth.
namespace NUQPrdNavigationServices {

/// The reference of a product instance or of a representation instance, with `isProduct` telling which; null for
/// anything else.
VARNHOLT_EXPORT NUQOmxSR<NUQBaseUnknown> GetRefOrRepRef(const NUQOmxSR<NUQBaseUnknown>& instance, bool& isProduct);

/// Whether one of the candidates lies below the reference.
VARNHOLT_EXPORT bool IsOneReferenceAChild(const NUQNavReferenceSR& reference,
                                          const NUQOmxArray<NUQNavReferenceSR>& candidates);
/// The same for candidates that need not be loaded.
VARNHOLT_EXPORT bool IsReferenceAParentOfOne(const NUQOmxArray<NUQPLMID_Simple>& candidates,
                                             const NUQNavReferenceSR& reference);

/// Whether one of the candidates lies above the reference, up to `top` included. Once an instance of some reference is
/// found under `top`, the later instances of that reference are not looked at.
VARNHOLT_EXPORT bool IsOneReferenceAParent(const NUQNavReferenceSR& reference, const NUQNavReferenceSR& top,
                                           const NUQOmxArray<NUQNavReferenceSR>& candidates);

/// Whether `parent` aggregates an instance of the reference.
VARNHOLT_EXPORT bool IsReferenceADirectParent(const NUQNavReferenceSR& reference, const NUQNavReferenceSR& parent);

/// Whether `ancestor` lies above the reference; in the second form, otherwise than through that instance of it.
VARNHOLT_EXPORT bool IsReferenceAParent(const NUQNavReferenceSR& reference, const NUQNavReferenceSR& ancestor);
VARNHOLT_EXPORT bool IsReferenceAParent(const NUQNavReferenceSR& reference, const NUQNavReferenceSR& ancestor,
                                        const NUQNavInstanceSR& excluded);

/// Appends a product reference's children of each core type in turn; false for any other object.
VARNHOLT_EXPORT bool ListChildrenOfType(const NUQOmxSR<NUQBaseUnknown>& object,
                                        NUQListPtrNUQIPLMClientCoreSpecializedEntity& children,
                                        const NUQOmxVector<NUQPLMCoreType>& types);

}  // namespace NUQPrdNavigationServices
