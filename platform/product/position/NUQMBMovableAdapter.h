#pragma once

#include "NUQIMovable.h"
#include "NUQModelerAdapter.h"

/// Reads and writes the stored position of a product instance. Each move is announced by one `Move` event on the
/// channel "Product".
class NUQMBMovableAdapter : public NUQModelerAdapter<NUQIMovable> {
 public:
  NUQMathTransformation GetPosition(const NUQIMovable_var& context, const NUQRepMode& mode, bool option) const override;
  HRESULT GetAbsPosition(NUQMathTransformation& position) const override;
  HRESULT SetPosition(const NUQMathTransformation& position, const NUQIMovable_var& context, const NUQRepMode& mode,
                      bool option) const override;
  HRESULT SetAbsPosition(const NUQMathTransformation& position) override { return MoveTo(position); }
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
