#pragma once

#include "NUQHandle.h"
#include "NUQUnicodeString.h"

/// Keeps the names of the instances under one reference apart. Where an instance is asked for, anything but a child of
/// that reference gives E_INVALIDARG.
class NUQIPLMInstanceNameManager : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMInstanceNameManager);

 public:
  /// Announces the instance that is about to be named.
  virtual HRESULT Initialize(NUQBaseUnknown* instance) = 0;
  /// Announce that an instance has got its name, and that it is about to go.
  virtual HRESULT AddPLMInstance(NUQBaseUnknown* instance) = 0;
  virtual HRESULT RemovePLMInstance(NUQBaseUnknown* instance) = 0;

  /// Renames an instance, which is announced like any written attribute; E_FAIL when another one bears the name.
  virtual HRESULT UpdatePLMInstanceName(NUQBaseUnknown* instance, const NUQUnicodeString& name) = 0;
  /// The name for one more instance of `reference`: its own, a dot and the smallest free number.
  virtual HRESULT ComputeUniqueName(NUQBaseUnknown* reference, NUQUnicodeString& name) const = 0;
  /// Whether no instance other than `object` bears the name.
  virtual HRESULT IsUniqueName(NUQBaseUnknown* object, const NUQUnicodeString& name, bool& isUnique) const = 0;
};

using NUQIPLMInstanceNameManager_var = NUQHandle<NUQIPLMInstanceNameManager>;
