/*
 * Converts between the stored position of an instance and positions expressed in a context. Reads
 * take the absolute position and, given a context, multiply it by the inverse of the context's
 * frame; writes multiply by the frame itself. All the setters end in MoveTo, which checks, stores
 * and then announces. The modes and options that callers pass do not affect the result.
 */
#include "NUQMBMovableAdapter.h"

#include "NUQFLPValidTransfoMatrix.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQStoredPosition.h"

namespace {

/// A move takes what a repositioning takes: finite, and orthonormal within 1e-6.
bool IsValid(const NUQMathTransformation& transformation) {
  NUQFLPValidTransfoMatrix valid;
  return SUCCEEDED(NUQFLPValidTransfoMatrix::TryMakeValidMatrix(transformation, NUQFLP_InMillimeters, valid));
}

// On failure the output may already hold the absolute position, so callers must not use it then.
HRESULT GetPositionIn(const NUQIMovable_var& context, const NUQIMovable& object, NUQMathTransformation& position) {
  NUQ_RETURN_IF_FAILED(object.GetAbsPosition(position));
  if (!context) return S_OK;

  NUQMathTransformation frame;
  NUQMathTransformation intoFrame;
  NUQ_RETURN_IF_FAILED(context->GetAbsPosition(frame));
  NUQ_RETURN_IF_FAILED(frame.ComputeInverse(intoFrame));
  position = intoFrame * position;
  return S_OK;
}

}  // namespace

// Gives the identity on failure, not the half-computed value, so a caller cannot tell a failure
// from an object that lies on its context.
NUQMathTransformation NUQMBMovableAdapter::GetPosition(const NUQIMovable_var& context, const NUQRepMode&, bool) const {
  NUQMathTransformation position;
  return SUCCEEDED(GetPositionIn(context, *this, position)) ? position : NUQMathTransformation();
}

HRESULT NUQMBMovableAdapter::GetAbsPosition(NUQMathTransformation& position) const {
  return GetAbsPositionOf(*this, position);
}

HRESULT NUQMBMovableAdapter::GetAbsPositionOf(const NUQBaseUnknown& instance, NUQMathTransformation& position) {
  if (instance.IsNull()) return E_FAIL;
  NUQStoredPosition::Read(NUQEntity::Of(&instance), position);
  return S_OK;
}

HRESULT NUQMBMovableAdapter::ApplyAbsPositionOf(const NUQBaseUnknown& instance, NUQMathTransformation& product,
                                                NUQPositionOverrides::Holdings& holds) {
  const NUQEntity* entity = NUQEntity::Loaded(&instance);
  holds = entity ? NUQPositionOverrides::HoldingsOf(*entity) : NUQPositionOverrides::Holdings();
  // The defaults of the holdings are both true, so a walk asks the models about an object that is
  // not a loaded entity.
  if (!entity) {
    NUQMathTransformation position;
    NUQ_RETURN_IF_FAILED(GetAbsPositionOf(instance, position));
    product = product * position;
    return S_OK;
  }
  NUQStoredPosition::Apply(*entity, product);
  return S_OK;
}

HRESULT NUQMBMovableAdapter::SetPosition(const NUQMathTransformation& position, const NUQIMovable_var& context,
                                         const NUQRepMode&, bool) const {
  if (!IsValid(position)) return E_INVALIDARG;
  if (!context) return MoveTo(position);
  NUQMathTransformation frame;
  NUQ_RETURN_IF_FAILED(context->GetAbsPosition(frame));
  return MoveTo(frame * position);
}

// The transformation acts along the axes of the context. With the context at x = 100 and the
// object at x = 110, the relative position is 10; a shift of 5 makes it 15, and SetPosition stores
// 100 + 15 = 115.
HRESULT NUQMBMovableAdapter::ApplyTransformation(const NUQMathTransformation& transformation,
                                                 const NUQIMovable_var& context, const NUQRepMode& mode,
                                                 bool option) const {
  if (!IsValid(transformation)) return E_INVALIDARG;
  NUQMathTransformation position;
  NUQ_RETURN_IF_FAILED(GetPositionIn(context, *this, position));
  return SetPosition(transformation * position, context, mode, option);
}

HRESULT NUQMBMovableAdapter::SetAbsPosition(const NUQMathTransformation& position) {
  return IsValid(position) ? MoveTo(position) : E_INVALIDARG;
}

HRESULT NUQMBMovableAdapter::MoveTo(NUQMathTransformation position) const {
  if (!CanModifyPosition()) return E_FAIL;
  NUQEntity& instance = NUQEntity::Of(this);
  // Only the matrix is replaced, so the requested translation is kept. This must precede the check
  // below, which has to see exactly what is stored.
  if (preservesOrientation_) position.SetMatrix(NUQStoredPosition::Read(instance).GetMatrix());
  // Valid steps can still add up to an overflow, or meet a context that is no valid position.
  if (!IsValid(position)) return E_INVALIDARG;
  // The event follows a successful write only. If logging it fails, the caller gets that failure
  // although the new position is already stored.
  NUQ_RETURN_IF_FAILED(NUQStoredPosition::Write(instance, position));
  return NUQPLMCommonPrivateEventServices(kProductEventChannel).LogPLMEvent(this, NUQPLMModelerEventActionType::Move);
}
