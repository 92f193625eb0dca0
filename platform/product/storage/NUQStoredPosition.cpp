#include "NUQStoredPosition.h"

namespace {

/// The matrix row by row, then the translation.
NUQMathTransformation FromCoefficients(const double* values) {
  return {{{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]}},
          {values[9], values[10], values[11]}};
}

}  // namespace

NUQMathTransformation NUQStoredPosition::Read(const NUQEntity& instance) {
  const std::span attributes = instance.GetType().PositionAttributes();
  if (const double* values = instance.AllReals(attributes)) return FromCoefficients(values);

  NUQMathTransformation::Coefficients values{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  instance.ReadReals(attributes, values);
  return NUQMathTransformation(values);
}

void NUQStoredPosition::Read(const NUQEntity& instance, NUQMathTransformation& position) {
  if (const double* values = instance.AllReals(instance.GetType().PositionAttributes())) {
    position = FromCoefficients(values);
  } else {
    position = Read(instance);
  }
}

HRESULT NUQStoredPosition::Write(NUQEntity& instance, const NUQMathTransformation& position) {
  const std::span attributes = instance.GetType().PositionAttributes();
  if (attributes.empty()) return E_INVALIDARG;
  return instance.WriteReals(attributes, position.GetCoefficients());
}
