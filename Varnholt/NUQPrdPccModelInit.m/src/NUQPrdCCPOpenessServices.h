#pragma once

#include "NUQFormat.h"
#include "NUQHandle.h"
#include "NUQPLMType.h"

/// Lets another module take over the paste of a type, by registering a `NUQICutAndPastable` under "PrdCCPOpeness_" and
/// the type's name with underscores for its blanks.
namespace NUQPrdCCPOpenessServices {

enum class OfferedAtoms { FirstOfEachRecord, All };

/// Offers the whole paste for the type of each atom in turn, until a component takes it. True then, whatever it did.
bool TryPasteOpeness(OfferedAtoms offered, const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                     NUQListValNUQBaseUnknown_var& pasted);

/// One offer. `isTaken` is only ever raised.
void RunPasteOpeness(NUQIAdpType* type, const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                     NUQListValNUQBaseUnknown_var& pasted, bool& isTaken);

}  // namespace NUQPrdCCPOpenessServices
