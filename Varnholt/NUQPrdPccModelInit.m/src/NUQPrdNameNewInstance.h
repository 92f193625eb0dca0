#pragma once

#include "NUQIPLMProducts.h"

/// `NUQPLMBasicStructureServices::SetInstanceNameFromNameServer` for an instantiation, whose check has already refused
/// what is no product reference: a reference's kind comes from its late type, which never changes. The instance may be
/// given under any of its interfaces, and so may the father, which that check has found to be a product reference.
HRESULT NUQPrdNameNewInstance(const NUQBaseUnknown_var& parent, const NUQIPLMProducts_var& reference,
                              const NUQBaseUnknown_var& instance);

/// Whether `reference` answers `NUQIPLMInstanceNameManager` with the product reference's own manager, which hands each
/// operation to the platform's `NUQPLMInstanceNameManagerServices`. It asks the bindings of its late type and makes
/// nothing.
bool NUQPrdHasOwnNameManager(const NUQBaseUnknown& reference);
