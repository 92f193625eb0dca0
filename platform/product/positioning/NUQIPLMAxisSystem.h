#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"

/// Restructures the children of an axis system. Every product reference answers it.
class NUQIPLMAxisSystem : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMAxisSystem);

 public:
  /// Puts a shell between this axis system and children of it that all instantiate one other axis system: they come to
  /// instantiate `shell`, which gets one fixed instance of their former reference.
  ///
  /// The shell must be unused: no child, no instance, nobody's architecture or positioning target. Anything unsuitable
  /// gives E_INVALIDARG before any change. When the shell then refuses its child, the replacement is not undone.
  virtual HRESULT InsertShell(const NUQListPtrNUQIPLMNavInstance& instances, NUQIPLMNavReference* shell) = 0;
};

using NUQIPLMAxisSystem_var = NUQHandle<NUQIPLMAxisSystem>;
