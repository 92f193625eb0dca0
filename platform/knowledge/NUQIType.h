#pragma once

#include "NUQHandle.h"
#include "NUQPLMType.h"

/// A type of the knowledge language. One object stands for each type, until the process ends. It answers
/// `NUQIAttributesDescription`.
class NUQIType : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIType);

 public:
  virtual const NUQUnicodeString& Name() const = 0;
  virtual const NUQUnicodeString& NlsName() const = 0;
  /// Null for a root.
  virtual NUQIType* FatherType() const = 0;
  /// The schema's type behind the type of an entity, extension or relation; null for any other.
  virtual NUQIAdpType* PLMType() const = 0;
  /// The values of an enumeration; empty for any other type.
  virtual const NUQListValNUQUnicodeString& Enumerators() const = 0;

  /// Whether it is that type or derives from it; false for a null type.
  bool IsaKindOf(const NUQHandle<NUQIType>& type) const {
    const NUQIType* ancestor = this;
    while (ancestor && ancestor != type.Get()) ancestor = ancestor->FatherType();
    return ancestor != nullptr;
  }
};

using NUQIType_var = NUQHandle<NUQIType>;
using NUQListValNUQIType_var = NUQList<NUQIType_var>;
