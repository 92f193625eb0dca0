#pragma once

#include "NUQI3DGeoVisu.h"

/// Attaches a representation reference to a product reference.
class NUQIPrdRepInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdRepInstance);

 public:
  /// That of its representation reference; E_FAIL without one.
  virtual HRESULT GetRepresentationType(NUQUnicodeString& type) const = 0;
  /// What displays the loaded data, or else their first root, with one reference. E_FAIL when nothing is loaded.
  virtual HRESULT GetVisualization(NUQI3DGeoVisu*& visualization) const = 0;
};

using NUQIPrdRepInstance_var = NUQHandle<NUQIPrdRepInstance>;
