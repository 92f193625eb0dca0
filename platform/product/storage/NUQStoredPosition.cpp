#include "NUQStoredPosition.h"

#include "NUQPLMAttributeNames.h"

namespace {

/// The schema declares the twelve one after the other, so that one look-up finds them all.
std::span<const NUQPLMAttribute> CoefficientsOf(const NUQEntity& instance) {
  const NUQPLMType& type = instance.GetType();
  const NUQPLMAttribute* first = type.FindAttribute(NUQAttr::kMatrix.front());
  if (!first || type.SlotOf(*first) + NUQAttr::kMatrix.size() > type.Attributes().size()) return {};
  return {first, NUQAttr::kMatrix.size()};
}

}  // namespace

NUQMathTransformation NUQStoredPosition::Read(const NUQEntity& instance) {
  NUQMathTransformation::Coefficients values{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  const std::span attributes = CoefficientsOf(instance);
  for (std::size_t index = 0; index < attributes.size(); ++index) {
    instance.Value(attributes[index]).TryGetDouble(values[index]);
  }
  return NUQMathTransformation(values);
}

HRESULT NUQStoredPosition::Write(NUQEntity& instance, const NUQMathTransformation& position) {
  const std::span attributes = CoefficientsOf(instance);
  if (attributes.empty()) return E_INVALIDARG;
  const NUQMathTransformation::Coefficients values = position.GetCoefficients();
  for (std::size_t index = 0; index < attributes.size(); ++index) {
    NUQ_RETURN_IF_FAILED(instance.Write(attributes[index], values[index]));
  }
  return S_OK;
}
