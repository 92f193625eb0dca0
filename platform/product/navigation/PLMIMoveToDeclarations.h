#pragma once

#include "NUQIPLMClientCorePath.h"

/// Declares, to the listeners of `NUQUFOServiceOutput`, that instances go to another father: first their old paths,
/// then their new ones. E_INVALIDARG without a path, and for a null or empty one.
class PLMIMoveToDeclarations : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIMoveToDeclarations);

 public:
  virtual HRESULT BeginMoveTo(const NUQListPtrNUQIPLMClientCorePath& paths) = 0;
  virtual HRESULT EndMoveTo(const NUQListPtrNUQIPLMClientCorePath& paths) = 0;
};

/// Checks the paths and tells the listeners; it moves nothing.
class PLMMBMoveToDeclarationsAdapter : public PLMIMoveToDeclarations {
 public:
  HRESULT BeginMoveTo(const NUQListPtrNUQIPLMClientCorePath& paths) override;
  HRESULT EndMoveTo(const NUQListPtrNUQIPLMClientCorePath& paths) override;
};
