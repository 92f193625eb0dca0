#pragma once

#include "NUQIPLMClientCorePath.h"
#include "NUQUFOServiceOutput.h"

/// Declares an insertion for rerouting.
class PLMIOperationDeclaration : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIOperationDeclaration);

 public:
  /// Each path ends at a new instance. `output` must be null, and receives one reference. E_INVALIDARG without a path,
  /// and for a null or empty one.
  virtual HRESULT DeclareInsert(const NUQListPtrNUQIPLMClientCorePath& paths, NUQUFOServiceOutput*& output) = 0;
};

using PLMIOperationDeclaration_var = NUQHandle<PLMIOperationDeclaration>;

/// Checks the paths and makes the declaration; it inserts nothing.
class PLMMBOperationDeclarationAdapter : public PLMIOperationDeclaration {
 public:
  HRESULT DeclareInsert(const NUQListPtrNUQIPLMClientCorePath& paths, NUQUFOServiceOutput*& output) override;
};
