#pragma once

#include "NUQIPLMProducts.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "PLMLinkFacade.h"
#include "PrdTypedName.h"
#include "VarnholtExport.h"

class NUQIPLMNavInstance;
class NUQIPLMNavReference;

/// Marks an instance modified by writing one of its position values back unchanged. E_FAIL without model attributes.
VARNHOLT_EXPORT HRESULT NUQPrdChangeUpdateStamp(NUQBaseUnknown& object);

/// The semantic relations (SRs) in which instances and references keep the overrides of their occurrences. An object
/// that is no loaded entity gives E_FAIL, and a loop that fails keeps what it has done.
///
/// This header holds what the module exports; the relations of one path (finding, creating, counting them, such as
/// `GetOrCreateSR`) are in `NUQPrdSRPathServices.h`, which the module's own folders share.
namespace NUQPrdSRServices {

/// Each is an instance, the instances below it and perhaps a representation instance.
using OccurrencePaths = NUQOmxVector<NUQOmxList<NUQBaseUnknown>>;

VARNHOLT_EXPORT HRESULT HasAnySemanticRelation(const NUQBaseUnknown& object, const PrdSRPathName& pathName,
                                               bool& hasAny);
VARNHOLT_EXPORT HRESULT DeleteAllSRs(NUQBaseUnknown& object, const PrdSRPathName& pathName);

/// Fills an empty list (else E_INVALIDARG) with what each relation points at, passing over those that cannot be
/// followed. A relation to a bare reference has no descriptor and gives E_FAIL.
VARNHOLT_EXPORT HRESULT GetSRsUnderOwner(const NUQIPLMProducts_var& owner, const PrdSRPathName& pathName,
                                         NUQOmxList<PLMIOmbVirtualObjectDescriptor>& descriptors, bool prefixWithOwner);

/// Once `instance` instantiates another version of `oldReference` (else E_UNEXPECTED), points its relations of the
/// role at the counterparts in that version: all of them, or none and E_FAIL. It visits each reference below once.
VARNHOLT_EXPORT HRESULT RerouteSRsDuringReplace(const NUQOmxSR<NUQIPLMNavInstance>& instance,
                                                const NUQOmxSR<NUQIPLMNavReference>& oldReference,
                                                const PrdSRRole& role);

namespace PGP {
/// Appends the occurrences that begin with the instance and have graphic properties of their own.
VARNHOLT_EXPORT HRESULT AppendPGPOccsAndRepOccsPaths(NUQBaseUnknown& instance, OccurrencePaths& paths);
}  // namespace PGP

namespace PMR {
/// Appends the occurrences that begin with the instance, have a position and are repositionable at every level.
VARNHOLT_EXPORT HRESULT AppendRepositionedOccurrencesPaths(NUQBaseUnknown& instance, OccurrencePaths& paths);
/// Withdraws every repositionability that the reference grants, the youngest first, and announces each.
VARNHOLT_EXPORT HRESULT RemoveAllSRsOnRef(NUQBaseUnknown& reference);
/// E_FAIL for what is no instance.
VARNHOLT_EXPORT HRESULT ScopesAnyNewPMRPosition(const NUQBaseUnknown& instance, bool& scopesAny);
/// E_FAIL for what is no reference.
VARNHOLT_EXPORT HRESULT ScopesAnyNewPMRRepositionability(const NUQBaseUnknown& reference, bool& scopesAny);
}  // namespace PMR

namespace details {
/// The youngest relation of the path name. Without one it reports a fatal check and answers the empty facade.
VARNHOLT_EXPORT PLMLinkFacade _GetLastSR(const NUQBaseUnknown& owner, const PrdSRPathName& pathName);
VARNHOLT_EXPORT HRESULT _ChangeUpdateStamp(NUQBaseUnknown& object);
/// Announces a change of repositioning on the last instance of an occurrence: modified attributes, then a move.
VARNHOLT_EXPORT HRESULT _LogModifyOnInstForPMR(NUQBaseUnknown* instance);
/// For `InstanceLike` and `RepInstance`.
template <NUQCoreBehavior kBehavior>
VARNHOLT_EXPORT HRESULT _IsMatchingCoreBehavior(const NUQBaseUnknown& object, bool& matches);
}  // namespace details

}  // namespace NUQPrdSRServices
