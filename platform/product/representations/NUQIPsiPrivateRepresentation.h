#pragma once

#include "NUQHandle.h"

/// A representation reference that belongs to one product reference and has one instance, under it.
class NUQIPsiPrivateRepresentation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiPrivateRepresentation);

 public:
  virtual HRESULT GetDiscipline(NUQUnicodeString& discipline) const = 0;
};

using NUQIPsiPrivateRepresentation_var = NUQHandle<NUQIPsiPrivateRepresentation>;
