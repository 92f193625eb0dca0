#pragma once

#include "NUQIPLMProducts.h"

/// `NUQPLMBasicStructureServices::SetInstanceNameFromNameServer` for an instantiation, whose check has already refused
/// what is no product reference: a reference's kind comes from its late type, which never changes. The instance may be
/// given under any of its interfaces.
HRESULT NUQPrdNameNewInstance(const NUQIPLMProducts_var& parent, const NUQIPLMProducts_var& reference,
                              const NUQBaseUnknown_var& instance);
