/*
 * Answers for both instances and occurrences by first finding the instance behind the object. An
 * instance gives its stored position, while an occurrence cumulates those of its ancestors by
 * walking up its fathers.
 */
#include "NUQPhyNavEntityPositionAdapt.h"

#include "NUQOccurrence.h"
#include "NUQStoredPosition.h"

namespace {

/// The instance itself or that of an occurrence; null when it is not loaded.
const NUQEntity* InstanceOf(const NUQBaseUnknown* object) {
  if (const NUQEntity* instance = NUQEntity::Loaded(object)) return instance;
  const NUQOccurrence* occurrence = NUQOccurrence::From(object);
  return occurrence ? NUQEntity::Loaded(occurrence->Instance()) : nullptr;
}

}  // namespace

HRESULT NUQPhyNavEntityPositionAdapt::GetPosition(NUQMathTransformation& position) const {
  const NUQEntity* instance = InstanceOf(this);
  if (!instance) return E_FAIL;
  NUQStoredPosition::Read(*instance, position);
  return S_OK;
}

HRESULT NUQPhyNavEntityPositionAdapt::GetAbsPosition(NUQMathTransformation& position) const {
  const NUQOccurrence* occurrence = NUQOccurrence::From(this);
  if (!occurrence || IsNull()) return GetPosition(position);

  NUQMathTransformation product;
  // Each father multiplies from the left, since the walk goes upwards: 5 below 10 gives 10 + 5 =
  // 15. The root has no father and adds nothing, so its own absolute position is the identity.
  for (; occurrence->Father(); occurrence = occurrence->Father()) {
    const NUQEntity* instance = InstanceOf(occurrence);
    if (!instance) return E_FAIL;
    product = NUQStoredPosition::Read(*instance) * product;
  }
  position = product;
  return S_OK;
}
