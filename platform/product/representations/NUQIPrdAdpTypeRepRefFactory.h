#pragma once

#include "NUQIPsiRepresentationReference.h"

/// Asked of the PLM factory object.
class NUQIPrdAdpTypeRepRefFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdAdpTypeRepRefFactory);

 public:
  /// A "WEQRepReference" without values or streams, with one reference. Its creation is announced.
  virtual HRESULT CreateRepReference(NUQIPsiRepresentationReference*& representation) = 0;
};

using NUQIPrdAdpTypeRepRefFactory_var = NUQHandle<NUQIPrdAdpTypeRepRefFactory>;
