#pragma once

#include "NUQPrdModelerKey.h"

/// A platform adaptor that works on behalf of the product modeler.
template <class Adaptor>
class NUQPrdWithModelerKey : public Adaptor {
 public:
  NUQModelerKey GetModelerKey() const override { return kPrdModelerKey; }
};
