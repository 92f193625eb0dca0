/*
 * Reads and writes the coefficients of a position through the attributes that the instance's type
 * names for it.
 */
#include "NUQStoredPosition.h"

NUQMathTransformation NUQStoredPosition::ReadEach(const NUQEntity& instance) {
  const std::span attributes = instance.GetType().PositionAttributes();
  // These are the identity's coefficients, which remain wherever no value is read.
  NUQMathTransformation::Coefficients values{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  instance.ReadReals(attributes, values);
  return NUQMathTransformation(values);
}

HRESULT NUQStoredPosition::Write(NUQEntity& instance, const NUQMathTransformation& position) {
  const std::span attributes = instance.GetType().PositionAttributes();
  if (attributes.empty()) return E_INVALIDARG;
  return instance.WriteReals(attributes, position.GetCoefficients());
}
