#pragma once

#include "NUQIPLMClientCorePath.h"
#include "NUQIPrdRepInstance.h"
#include "NUQPrdNavigationSteps.h"

/// Makes a pasted object appear as its original does at the end of the copied path.
namespace NUQPrdPastedAppearance {

/// S_OK when `destination` leads from a reference down to `target`: each instance in it lies under the reference of the
/// element before it, and the last instantiates the target, or the path is the target alone. E_INVALIDARG otherwise,
/// for an empty path too.
HRESULT CheckDestination(const NUQIPLMClientCorePath& destination, const NUQBaseUnknown_var& target);

/// Unfreezes the instance and moves it so that, under `destination`, it has the absolute position of the original.
/// E_INVALIDARG for a copied path without an instance, and for an empty destination.
HRESULT KeepAbsolutePosition(const NUQBaseUnknown_var& instance, const NUQIPLMClientCorePath& copied,
                             const NUQIPLMClientCorePath& destination);

/// What the original shows, its inherited graphic properties included, becomes the copy's own. E_FAIL when the path
/// designates no such original.
HRESULT KeepInheritedPGP(const NUQIPLMClientCorePath& copied, const NUQNavInstanceSR& instance);
HRESULT KeepInheritedPGPOnRepInstance(const NUQIPLMClientCorePath& copied,
                                      const NUQOmxSR<NUQIPrdRepInstance>& repInstance);

}  // namespace NUQPrdPastedAppearance
