#pragma once

#include "NUQIPLOUnfold.h"
#include "NUQIPrdLinkableObjectMediator.h"

/// What descriptions and snapshots do alike when they unfold.
class NUQPLOUnfoldAdapter : public NUQIPLOUnfold {
 public:
  HRESULT GetUnfoldedTransformation(NUQMathTransformation& position) override;
  HRESULT Evaluate(NUQBaseUnknown_var& result) override;
  HRESULT GetUnfoldedOccurrence(NUQIPrdObject_var& occurrence) override;

 protected:
  NUQIPrdLinkableObjectMediator_var Mediator() const { return this; }

 private:
  /// The target that, if it is a contextual link, adds its position to that of the path.
  virtual NUQILinkableObject_var PositionedTarget() const = 0;
  virtual void FindOccurrence(const NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& occurrence) const = 0;
};
