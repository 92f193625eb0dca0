#pragma once

#include "NUQIPLMClientCoreEntity.h"

/// A named group of attributes added to an entity: a component of the late type "PCCMem" + its type's name.
class NUQIPLMClientCoreExtension : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreExtension);

 public:
  /// Null once the extension has been removed.
  virtual NUQEntitySR GetExtendedEntity() const = 0;
  /// Appends what the named string attributes hold: nothing for an unset one, all values of a multi-valued one.
  virtual HRESULT GetStrings(const NUQListValNUQString& names, NUQListValNUQUnicodeString& values,
                             NUQModelerKey key) const = 0;
};

using NUQIPLMClientCoreExtension_var = NUQHandle<NUQIPLMClientCoreExtension>;
