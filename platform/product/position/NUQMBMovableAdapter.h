#pragma once

#include "NUQIMovable.h"
#include "NUQModelerAdapter.h"
#include "NUQPositionOverrides.h"

/// Reads and writes the stored position of a product instance. Each move is announced by one `Move` event on the
/// channel "Product". A move stores only finite positions whose matrix is orthonormal within 1e-6, as a repositioning
/// does: a transformation that is not, or a position that would not be, gives E_INVALIDARG and changes nothing.
class NUQMBMovableAdapter : public NUQModelerAdapter<NUQIMovable> {
 public:
  NUQMathTransformation GetPosition(const NUQIMovable_var& context, const NUQRepMode& mode, bool option) const override;
  HRESULT GetAbsPosition(NUQMathTransformation& position) const override;
  /// What `GetAbsPosition` of the adaptor on this product instance answers, without making the adaptor.
  static HRESULT GetAbsPositionOf(const NUQBaseUnknown& instance, NUQMathTransformation& position);
  /// The step of a walk down a path, at one look at the instance: `product` becomes `product * position`, where
  /// `GetAbsPositionOf` would give the position, and `holds` what `NUQPositionOverrides::MayHold` answers for it. On
  /// failure `product` is untouched.
  static HRESULT ApplyAbsPositionOf(const NUQBaseUnknown& instance, NUQMathTransformation& product,
                                    NUQPositionOverrides::Holdings& holds);
  HRESULT SetPosition(const NUQMathTransformation& position, const NUQIMovable_var& context, const NUQRepMode& mode,
                      bool option) const override;
  HRESULT SetAbsPosition(const NUQMathTransformation& position) override;
  HRESULT ApplyTransformation(const NUQMathTransformation& transformation, const NUQIMovable_var& context,
                              const NUQRepMode& mode, bool option) const override;

  HRESULT SetPosition(const NUQMathTransformation& position, const NUQIMovable_var& context, bool option) const {
    return SetPosition(position, context, NUQRepMode::Default, option);
  }

  /// Makes moves change the translation only, for as long as this interface is held.
  void PreserveOrientationDuringModifyPosition(bool preserves) { preservesOrientation_ = preserves; }
  bool ShouldModifyPositionPreserveOrientation() const { return preservesOrientation_; }

 protected:
  virtual bool CanModifyPosition() const { return true; }

 private:
  HRESULT MoveTo(NUQMathTransformation position) const;

  bool preservesOrientation_ = false;
};
