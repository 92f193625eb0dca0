#pragma once

#include "NUQError.h"

/// Runs `step`, and after its failure `undo`. The step's code is the answer and its error stays current, whatever
/// `undo` and those who listen to it do.
template <class Step, class Undo>
HRESULT NUQUndoOnFailure(Step&& step, Undo&& undo, NUQSourceLocation where = NUQSourceLocation::current()) {
  NUQError::NUQGetLastError();
  const HRESULT result = step();
  if (SUCCEEDED(result)) return result;
  NUQErrorPtr error = NUQError::NUQGetLastError();
  undo();
  // It is E_FAIL; the step's own code is the answer.
  std::ignore = NUQError::GetReturn(NUQReturnKind::Failure, std::move(error), where);
  return result;
}
