#pragma once

#include "NUQHandle.h"
#include "NUQMathTransformation.h"

/// Positions of occurrences; create it by the name "NUQPrdPositionServices".
class NUQIPrdPositionServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPositionServices);

 public:
  /// The position of the last instance in the occurrence above it. E_INVALIDARG unless the path is one or more
  /// instances.
  virtual HRESULT GetRelativePosition(const NUQListValNUQBaseUnknown_var& path,
                                      NUQMathTransformation& position) const = 0;
  /// Drops the current model's positions of all occurrences that begin with the instance, frozen or not, and sends no
  /// event of a move. They stay repositionable. E_INVALIDARG for what is no instance.
  virtual HRESULT RemoveOccurrencePositions(NUQBaseUnknown* instance) = 0;
};

using NUQIPrdPositionServices_var = NUQHandle<NUQIPrdPositionServices>;
