#pragma once

#include <optional>

#include "NUQIPLMClientCoreEntity.h"
#include "NUQOmxAny.h"
#include "NUQUnicodeString.h"

using NUQPLMAttributeValue = NUQOmxAny;
using NUQOmxKeyString = std::string_view;

/// The instances, representation instances, connections and ports of `father`, or those of one core type, whose
/// attribute has the value; in creation order. "PLM_ExternalID" and "V_FunctionalName" are answered from an index.
NUQListPtrNUQIPLMClientCoreSpecializedEntity NUQPCCQueryChildrenByAttributeValue(const NUQBaseUnknown* father,
                                                                                 std::optional<NUQPLMCoreType> type,
                                                                                 NUQOmxKeyString attribute,
                                                                                 const NUQPLMAttributeValue& value);

/// The smallest n from 1 on for which no child of the core type has the "PLM_ExternalID" `base` + "." + n. It takes
/// constant time on average over a series of additions.
int NUQPCCLowestFreeNameNumber(const NUQBaseUnknown* father, NUQPLMCoreType type, std::string_view base);
