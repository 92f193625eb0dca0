#pragma once

#include "NUQOmxKeyValueBlock.h"
#include "NUQPLMTypeH.h"
#include "PLMLinkFacade.h"

/// The attributes of a semantic relation: at most one block for each type. All operations give E_FAIL once the
/// relation is broken, and none marks its owner modified.
class NUQIPCCSRAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPCCSRAttributes);

 public:
  static HRESULT Bind(const PLMLinkFacade& relation, NUQHandle<NUQIPCCSRAttributes>& attributes);
  /// Whether the relation is there and holds no block. It allocates nothing, so that an undo may ask.
  static bool HoldsNothing(const PLMLinkFacade& relation) noexcept;

  /// S_FALSE, with `block` untouched, when there is none of the type.
  virtual HRESULT GetBlock(const NUQPLMTypeH& type, NUQOmxKeyValueBlock& block) const = 0;
  /// An empty block removes that of the type.
  virtual HRESULT SetBlock(const NUQPLMTypeH& type, NUQOmxKeyValueBlock block) = 0;
};

using NUQIPCCSRAttributes_var = NUQHandle<NUQIPCCSRAttributes>;
