#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQMathTransformation.h"
#include "VarnholtExport.h"

/// Positions of paths of instances, the top one first. Nothing is cached. What the position services share inside
/// their folder, and do not export, is in `NUQPrdOccPositionInternals.h`.
namespace NUQPrdOccPositionServices {

/// The position of the last instance in the occurrence above it: the longest legacy repositioning that ends at it,
/// else the longest current one, else its own. E_INVALIDARG for an empty path. It takes time linear in the path, plus
/// the square of the number of repositionable levels in a row above the last instance.
VARNHOLT_EXPORT HRESULT GetRelativePosition(const NUQOmxList<NUQIPLMNavInstance>& path,
                                            NUQMathTransformation& position);

/// The position of the path in its context: the product of the relative positions of its prefixes. It takes linear
/// time, plus for each prefix what its relative position costs beyond its last instance: the repositionable levels
/// in a row above that, squared, and the length below each instance above that keeps legacy positions. A failure
/// leaves `position` as it is.
VARNHOLT_EXPORT HRESULT GetAbsPosition(const NUQOmxList<NUQIPLMNavInstance>& path, NUQMathTransformation& position);

/// For callers that must know the legacy repositioning model.
namespace donotuse {

/// `description` becomes the leading instances that move together: the first, and the longest movable sub-path of its
/// reference that the path follows. E_INVALIDARG for an empty path, or a longer one that no instance begins.
VARNHOLT_EXPORT HRESULT GetDescriptionOfMovableObject(const NUQListValNUQBaseUnknown_var& path,
                                                      NUQListValNUQBaseUnknown_var& description);

/// Looks for the longest legacy repositioning that ends at the last instance, and takes the instances above it off
/// `path`. E_FAIL when there is no legacy model.
VARNHOLT_EXPORT HRESULT TryFindLongestValidPMRMatrix_OldModel(NUQListValNUQBaseUnknown_var&& path,
                                                              NUQMathTransformation& position, bool& found);

}  // namespace donotuse
}  // namespace NUQPrdOccPositionServices
