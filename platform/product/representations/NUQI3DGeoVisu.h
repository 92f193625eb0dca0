#pragma once

#include "NUQHandle.h"

/// Marks loaded data that a viewer can display.
class NUQI3DGeoVisu : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQI3DGeoVisu);
};

using NUQI3DGeoVisu_var = NUQHandle<NUQI3DGeoVisu>;
