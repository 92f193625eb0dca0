#pragma once

#include <optional>
#include <vector>

#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPositioningSRServices.h"
#include "PrdComponentOrId.h"

// What the positioning rules of `NUQPrdPositioningSRServices.h` read of the structure, shared by the module's own
// folders. A null argument gives null, an empty array, 0 or false.
namespace NUQPrdPositioningSRServices {

bool IsReferenceExtPos(const Reference& reference);
bool IsAxisSystemReference(const Reference& reference);
/// False when `CheckIntegrityRulesBeforeAdd` lets every child come under `parent`, whatever answers its views: it looks
/// at nothing below a reference that is neither a logical node nor an axis system. It tests the type of the object as
/// it is.
bool MayRefuseAdditionTo(const NUQBaseUnknown_var& parent);
/// False when `CheckIntegrityRulesBeforeRemove` lets every instance go from under `parent`, whatever answers its views:
/// it looks at nothing below a reference that is no axis system. It tests the type of the object as it is.
bool MayRefuseRemovalFrom(const NUQBaseUnknown_var& parent);
bool IsShellAxisSystemReference(const Reference& reference);
bool IsFatherAxisSystemReference(const Instance& instance);
bool HasPositioningSpec(const Instance& instance);

inline Reference GetFatherOfInstance(const Instance& instance) { return FatherOf(instance); }
inline Reference GetReferenceOfInstance(const Instance& instance) { return ReferenceOf(instance); }

/// Null unless the reference has exactly one "PositioningArch" relation, whose far end is a loaded reference.
Reference GetPositioningArchTarget(const Reference& reference);
/// The number of the reference's own "PositioningArch" relations, readable or not.
unsigned GetPositioningArchRelatedCount(const Reference& reference);
/// The references whose "PositioningArch" relation ends at this one.
References GetReferencesRelatedToPositioningArch(const Reference& reference);
/// The component architecture of a logical node. A reference contributes once, however often it is shared.
References CollectRelatedPositioningArchRecursively(const Reference& node);

/// The relations that store the specifications of an instance, oldest first.
std::vector<PLMLinkFacade> GetPositioningSpecs(const NUQBaseUnknown_var& instance);
/// The target of one; nothing when it has been deleted, or when the relation is damaged, which is reported.
std::optional<PrdComponentOrId> ReadPositioningSpecTarget(const PLMLinkFacade& spec);
/// The same, but null for a target that is not loaded too.
NUQIPC2Component_var ReadLoadedPositioningSpecTarget(const PLMLinkFacade& spec);
/// A null identifier is reported as damage.
NUQPLMID_Simple ReadPositioningSpecTargetId(const PLMLinkFacade& spec);

/// The loaded targets, in the order of the specifications; null for one that is no reference.
References GetPositioningSpecTargets(const Instance& instance);
/// Those of all children of a logical node.
References CollectPositioningSpecTargetsOfEntities(const Reference& node);

}  // namespace NUQPrdPositioningSRServices
