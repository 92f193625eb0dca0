#pragma once

#include "NUQILinkableObject.h"
#include "NUQIPrdObject.h"
#include "NUQIPrdRepInstance.h"
#include "NUQMathTransformation.h"

/// Follows a product linkable object or a port through the ports that it leads to, and answers for the place at the
/// end.
class NUQIPLOUnfold : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLOUnfold);

 public:
  /// Replaces the contents of the list; E_FAIL when the path is empty.
  virtual HRESULT GetUnfoldedPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) = 0;
  /// The object that is finally referred to.
  virtual HRESULT GetRefObj(NUQILinkableObject_var& object) = 0;
  /// The position of the end of the unfolded path in the root.
  virtual HRESULT GetUnfoldedTransformation(NUQMathTransformation& position) = 0;
  /// Product objects have no value: they answer E_NOTIMPL.
  virtual HRESULT Evaluate(NUQBaseUnknown_var& result) = 0;
  /// Made on demand, with its root if need be.
  virtual HRESULT GetUnfoldedOccurrence(NUQIPrdObject_var& occurrence) = 0;
  virtual HRESULT GetUnfoldedRoot(NUQIPrdObject_var& root) = 0;
  virtual HRESULT GetUnfoldedRepInstance(NUQIPrdRepInstance_var& repInstance) = 0;
};
using NUQIPLOUnfold_var = NUQHandle<NUQIPLOUnfold>;
