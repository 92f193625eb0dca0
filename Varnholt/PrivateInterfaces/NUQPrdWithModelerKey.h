#pragma once

#include "NUQPsiPrdModelerKeyRegistration.h"
#include "NUQUnicodeString.h"

/// A platform adaptor that works on behalf of the product modeler.
template <class Adaptor>
class NUQPrdWithModelerKey : public Adaptor {
 public:
  NUQUnicodeString GetModelerKey() const override { return NUQPsiPrdModelerKeyRegistration::PrdModelerKey; }
};
