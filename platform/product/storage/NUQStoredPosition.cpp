#include "NUQStoredPosition.h"

NUQMathTransformation NUQStoredPosition::Read(const NUQEntity& instance) {
  const std::span attributes = instance.GetType().PositionAttributes();
  if (const double* values = instance.AllReals(attributes)) {
    return NUQMathTransformation(std::span<const double, 12>(values, 12));
  }

  NUQMathTransformation::Coefficients values{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  instance.ReadReals(attributes, values);
  return NUQMathTransformation(values);
}

HRESULT NUQStoredPosition::Write(NUQEntity& instance, const NUQMathTransformation& position) {
  const std::span attributes = instance.GetType().PositionAttributes();
  if (attributes.empty()) return E_INVALIDARG;
  return instance.WriteReals(attributes, position.GetCoefficients());
}
