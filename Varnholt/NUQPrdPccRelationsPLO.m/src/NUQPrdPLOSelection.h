#pragma once

#include "NUQIPLOInfo.h"

/// `NUQIPLOInfoFactory::CreatePLOInfoFromPathElement`. A failure leaves `description` as it is.
HRESULT NUQPrdDescribeSelection(const NUQPathElement& selection, const NUQIPrdObject_var& requiredRoot,
                                NUQIPLOInfo_var& description);
