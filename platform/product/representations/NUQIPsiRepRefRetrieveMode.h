#pragma once

#include <string_view>

#include "NUQIPsiRepresentationLoadMode.h"
#include "NUQIPsiRepresentationReference.h"

/// The late type whose bare components answer `NUQIPsiRepRefRetrieveMode`.
inline constexpr std::string_view kRepRefRetrieveModeLateType = "NUQPsiRepRefRetrieveMode";

/// Tells in which mode a representation reference is retrieved.
class NUQIPsiRepRefRetrieveMode : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepRefRetrieveMode);

 public:
  /// E_FAIL, with `mode` untouched, for a null or deleted representation.
  virtual HRESULT RetrieveMode(const NUQIPsiRepresentationReference_var& representation,
                               NUQIPsiRepresentationLoadMode::LoadingMode& mode) const = 0;
};

using NUQIPsiRepRefRetrieveMode_var = NUQHandle<NUQIPsiRepRefRetrieveMode>;
