#pragma once

#include <span>

#include "NUQPsiBusinessLogicServices.h"

/// `NUQPsiBusinessLogicServices::PrdRunCheckAggregation` for an instantiation, whose check has already found that the
/// parent is not terminal: the aggregation rules read that property again only for another parent.
HRESULT NUQPrdCheckInstantiatedAggregation(NUQBaseUnknown* parent, std::span<const NUQBaseUnknown_var> children);
