#pragma once

#include <memory>

#include "NUQHandle.h"

/// The top objects of a document.
class NUQIDocRoots : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIDocRoots);

 public:
  /// May be null, which counts as no roots.
  virtual std::unique_ptr<NUQListValNUQBaseUnknown_var> GiveDocRoots() const = 0;
};

using NUQIDocRoots_var = NUQHandle<NUQIDocRoots>;
