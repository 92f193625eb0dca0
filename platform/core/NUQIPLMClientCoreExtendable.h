#pragma once

#include "NUQIPLMClientCoreExtension.h"
#include "NUQPLMTypeH.h"

/// An entity that can carry extensions, one of each type.
class NUQIPLMClientCoreExtendable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreExtendable);

 public:
  /// Gives the extension of the type, which is made when it is absent. E_FAIL when the type is no extension type or
  /// the entity is deleted.
  virtual HRESULT CreateExtension(const NUQPLMTypeH& type, NUQIPLMClientCoreExtension_var& extension) = 0;
  /// E_INVALIDARG for an extension that this entity does not carry.
  virtual HRESULT RemoveExtension(NUQIPLMClientCoreExtension* extension) = 0;
};

using NUQIPLMClientCoreExtendable_var = NUQHandle<NUQIPLMClientCoreExtendable>;
