#pragma once

#include "NUQPsiPrdModelerKeyRegistration.h"
#include "NUQUnicodeString.h"

/// The base of an adaptor that a modeler completes with its key.
template <class Interface>
class NUQModelerAdapter : public Interface {
 public:
  virtual NUQModelerKey GetModelerKey() const { return uDefaultKey; }
};
