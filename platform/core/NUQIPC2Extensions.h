#pragma once

#include "NUQHandle.h"
#include "NUQPLMTypeH.h"
#include "NUQPsiPrdModelerKeyRegistration.h"

/// Looks up the extensions of an entity.
class NUQIPC2Extensions : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPC2Extensions);

 public:
  /// Null when the entity does not carry one of the type.
  virtual NUQBaseUnknown_var FindExtension(const NUQPLMTypeH& type, NUQModelerKey key) const = 0;
};

using NUQIPC2Extensions_var = NUQHandle<NUQIPC2Extensions>;
