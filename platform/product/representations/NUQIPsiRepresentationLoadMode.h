#pragma once

#include "NUQHandle.h"

/// How much of a representation reference is loaded.
class NUQIPsiRepresentationLoadMode : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepresentationLoadMode);

 public:
  enum class LoadingMode : int { PLM = 0, Visualization = 1, BRep = 2, Edit = 3, VisuRep = 4, Visualization2 = 5 };

  virtual HRESULT GetRetrieveMode(LoadingMode& mode) const = 0;
  /// A value that is none of the enumerators counts as `PLM`.
  virtual HRESULT SetLoadMode(LoadingMode mode) = 0;
};

using NUQIPsiRepresentationLoadMode_var = NUQHandle<NUQIPsiRepresentationLoadMode>;
