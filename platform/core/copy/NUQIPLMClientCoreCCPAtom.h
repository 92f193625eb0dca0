#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPLMClientCorePath.h"
#include "NUQPLMID.h"

/// What one copied object left behind. It stays safe to use whatever becomes of that object.
class NUQIPLMClientCoreCCPAtom : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreCCPAtom);

 public:
  /// Something that the object pointed at, under the name of the role in which it did.
  struct Item {
    bool operator==(const Item&) const = default;

    NUQUnicodeString name;
    NUQPLMID identifier;
  };

  /// The object's type; its core type is the kind of the atom.
  virtual NUQIAdpType* GetAdpType() const = 0;
  /// Null once the object is cut, deleted or unloaded, or no longer points at what the atom has recorded.
  virtual NUQBaseUnknown_var GetCopiedObject() const = 0;
  /// What a copied instance of either sort instantiated; null once that is deleted or unloaded.
  virtual NUQBaseUnknown_var GetCopiedReference() const = 0;
  /// The object in the context that it was copied from; null once an element is deleted or unloaded.
  virtual NUQIPLMClientCorePath_var GetCopiedPath() const = 0;
  virtual std::span<const Item> GetPointedIdentifiers() const = 0;

  /// Does the work of `NUQIPLMClientCoreServicesFactory::PasteCCPAtom`.
  virtual HRESULT Recreate(NUQIPLMClientCoreSpecializedEntity& father, NUQEntitySR& instance) const = 0;
};

using NUQIPLMClientCoreCCPAtom_var = NUQHandle<NUQIPLMClientCoreCCPAtom>;
using NUQListPtrNUQIPLMClientCoreCCPAtom = NUQListPtr<NUQIPLMClientCoreCCPAtom>;
