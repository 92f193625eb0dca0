#pragma once

#include "NUQIPLMClientCoreCCPRecord.h"

/// Makes the records that `NUQIPLMClientCorePaste` pastes.
namespace NUQPLMCopyServices {

/// Each element is an object in its context: the instances from the top down, then the object. The root reference may
/// lead them, and the object may stand alone.
using Selection = std::vector<NUQListValNUQBaseUnknown_var>;

/// A copied reference pastes as a new instance of it, a copied instance as a copy of what it is now. E_INVALIDARG for
/// an empty selection or path, for what is no loaded entity, and for an element that is no child of the one before.
HRESULT Copy(const Selection& selection, NUQIPLMClientCoreCCPRecord_var& record);

/// Copies instances or representation instances, then deletes them all or, with the code of the refusal, none. Their
/// context goes with them: wherever they are pasted, they keep the position that they had in their father.
HRESULT Cut(const Selection& selection, NUQIPLMClientCoreCCPRecord_var& record);

}  // namespace NUQPLMCopyServices
