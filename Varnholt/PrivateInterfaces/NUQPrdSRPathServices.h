#pragma once

#include <memory>

#include "NUQIPC2Component.h"
#include "NUQMathTransformation.h"
#include "NUQPrdSRServices.h"

// The part of `NUQPrdSRServices` that works on the semantic relations of one path, which only the module's own
// folders use; what it exports is in `NUQPrdSRServices.h`. A path is any run of pointers or handles: pass a whole
// list, or `{first, last}`.

namespace NUQPrdSRServices {

/// Fills an empty descriptor. The path is instances, then at most one representation instance, then at most one
/// target; any other, an empty one or a null element throws a `NUQPreconditionError`. E_FAIL for a deleted element.
HRESULT MakePathDescriptor(NUQObjectSpan path, PLMIOmbVirtualObjectDescriptor& descriptor);

/// A new relation, or the empty facade. It neither stamps nor announces anything.
PLMLinkFacade CreateSR(NUQBaseUnknown* owner, NUQObjectSpan path, const PrdSRPathName& pathName);

/// Sets `relation` to the owner's relation of the role that points at exactly the path, and leaves it as it is when
/// there is none. Duplicates are reported and the oldest is taken. E_INVALIDARG for an empty path.
HRESULT FindSR(const NUQBaseUnknown* owner, NUQObjectSpan path, const PrdSRRole& role,
               std::unique_ptr<PLMLinkFacade>& relation);

/// The empty facade when the search or the creation fails.
PLMLinkFacade GetOrCreateSR(NUQBaseUnknown* owner, NUQObjectSpan path, const PrdSRRole& role,
                            const PrdSRPathName& pathName);

/// The number of the object's relations of the path name, with the component that hands them out. E_FAIL for what is
/// no loaded entity.
HRESULT CountSRs(const NUQBaseUnknown& object, const PrdSRPathName& pathName, NUQIPC2Component_var& owner, int& count);

}  // namespace NUQPrdSRServices

/// A suffix of a path of instances is repositionable when the father of its first instance owns one repositionability
/// relation that points at exactly that suffix. Duplicates are reported and count as none. Both tests give E_FAIL at an
/// instance without a father. The exported part of this namespace, for migration, is in `NUQPrdPMRMigration.h`.
namespace PMR::internals {

/// True for an empty path.
HRESULT AreAllSuffixesRepositionable(NUQObjectSpan path, bool& areAll);
/// How many suffixes in a row, from the shortest on, are repositionable.
HRESULT GetRepositionabilityChainSize(NUQObjectSpan path, std::size_t& size);
/// The position that an instance of an occurrence of two or more instances keeps for the longest repositionable
/// suffix below it, if any. It costs as much as the chain of repositionable suffixes is long, squared.
HRESULT FindLongestRepositioning(NUQObjectSpan occurrence, NUQMathTransformation& position, bool& found);

}  // namespace PMR::internals
