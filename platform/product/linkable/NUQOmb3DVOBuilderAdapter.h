#pragma once

#include "NUQIOmbVOBuilder.h"

/// For the objects of 3D structures.
class NUQOmb3DVOBuilderAdapter : public NUQIOmbVOBuilder {
 public:
  static NUQIVOFactory_var Factory();

  HRESULT GetVOFactory(NUQIVOFactory*& factory) const override {
    factory = Factory().Detach();
    return S_OK;
  }
};
