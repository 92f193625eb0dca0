/*
 * Works out position and occurrence from the unfolded path, while subclasses supply the positioned
 * target and the search for the occurrence.
 */
#include "NUQPLOUnfoldAdapter.h"

#include "NUQIPrdContextualLink.h"
#include "NUQPrdFailFatally.h"
#include "NUQPrdPLOPaths.h"

HRESULT NUQPLOUnfoldAdapter::GetUnfoldedTransformation(NUQMathTransformation& position) {
  position = {};
  NUQListValNUQIPrdObject_var path;
  HRESULT result = GetUnfoldedPathOfFirstInstances(path);
  if (result == S_OK) result = NUQPrdComputePosition(path, position, /*withoutServices=*/S_OK);

  if (const NUQIPrdContextualLink_var link = PositionedTarget()) {
    const NUQIPLOUnfold_var unfold = link;
    if (!unfold) return NUQPrdFailFatally("a contextual link unfolds");
    // The position of the link is multiplied on the right of that of the path. A link that unfolds
    // settles the result as S_OK, even after the path failed; if it does not unfold, the result of
    // the path stands.
    if (NUQMathTransformation ofLink; SUCCEEDED(unfold->GetUnfoldedTransformation(ofLink))) {
      position = position * ofLink;
      return S_OK;
    }
  }
  return SUCCEEDED(result) ? S_OK : E_FAIL;
}

HRESULT NUQPLOUnfoldAdapter::Evaluate(NUQBaseUnknown_var& result) {
  result = nullptr;
  return E_NOTIMPL;
}

HRESULT NUQPLOUnfoldAdapter::GetUnfoldedOccurrence(NUQIPrdObject_var& occurrence) {
  occurrence = nullptr;
  NUQListValNUQIPrdObject_var path;
  // A target that does not unfold is a failure, but leaves the path up to it, which has an occurrence.
  std::ignore = GetUnfoldedPathOfFirstInstances(path);
  FindOccurrence(path, occurrence);
  return occurrence ? S_OK : E_FAIL;
}
