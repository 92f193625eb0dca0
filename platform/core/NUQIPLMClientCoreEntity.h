#pragma once

#include "NUQHandle.h"
#include "NUQPLMType.h"
#include "NUQPsiPrdModelerKeyRegistration.h"

class NUQIPLMClientCoreSpecializedEntity;

/// What every entity of the client core offers.
class NUQIPLMClientCoreEntity : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreEntity);

 public:
  virtual const NUQPLMType& GetType() const = 0;

  /// The entity when it is of the named type or of a subtype, else null. Without a name any type will do.
  virtual NUQOmxSR<NUQIPLMClientCoreSpecializedEntity> GetSpecializedEntity(NUQModelerKey key,
                                                                            std::string_view typeName) const = 0;

  virtual HRESULT SetDiscipline(const NUQUnicodeString& discipline) = 0;
  virtual HRESULT SetCustoDiscipline(const NUQUnicodeString& discipline) = 0;
};

/// An entity as its modeler sees it.
class NUQIPLMClientCoreSpecializedEntity : public NUQIPLMClientCoreEntity {
  NUQ_DECLARE_DERIVED_INTERFACE(NUQIPLMClientCoreSpecializedEntity, NUQIPLMClientCoreEntity);

 public:
  /// `QueryInterface`, except that a deleted or unloaded entity answers E_FAIL.
  virtual HRESULT QueryComponent(const IID& iid, NUQBaseUnknown*& component) const = 0;

  /// The same where the reason of a failure does not matter: null then.
  template <class Interface>
  NUQOmxSR<Interface> QueryComponent() const {
    return NUQOmxSR<Interface>(IsNull() ? nullptr : this);
  }
};

using NUQIPLMClientCoreEntity_var = NUQHandle<NUQIPLMClientCoreEntity>;
using NUQIPLMClientCoreSpecializedEntity_var = NUQHandle<NUQIPLMClientCoreSpecializedEntity>;
using NUQEntitySR = NUQOmxSR<NUQIPLMClientCoreSpecializedEntity>;
using NUQListPtrNUQIPLMClientCoreSpecializedEntity = NUQList<NUQEntitySR>;

/// What `NUQEntitySR(object)` answers, the entity itself or null, without the query: only an entity answers its
/// client-core view.
NUQEntitySR NUQEntityOf(const NUQBaseUnknown* object);
/// The same without a handle, for an object that the caller holds.
NUQIPLMClientCoreSpecializedEntity* NUQEntityIn(const NUQBaseUnknown* object);
