#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPLMClientCoreInformSEOnAction.h"

/// What a modeler's `NUQIPLMClientCoreInformSEOnAction` of one entity does at its deletion, handed to the store by a
/// modeler that knows that hook for its own, so that the entity is not asked for the interface. The store tells it as
/// it tells the interface, and only while the entity answers `IsNull` false.
class NUQPLMDeletionHook {
 public:
  virtual HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) const = 0;
  virtual HRESULT BeforeDelete() const { return S_OK; }
  virtual HRESULT BeforeDeleteInContext(NUQDeletionContext context) const = 0;

 protected:
  ~NUQPLMDeletionHook() = default;
};

/// The transaction of the open session. Its changes take effect at once.
class NUQPLMClientCore {
 public:
  /// Null between sessions.
  static NUQPLMClientCore* GetCurrent();

  /// Makes an entity under `father`, which a reference or a business object may lack. `target` is the reference of an
  /// instance or the far end of a relation. E_INVALIDARG when they do not suit the type; E_FAIL when one is being
  /// deleted, or when a once-instantiable representation would get a second instance.
  virtual HRESULT CreateEntity(const NUQPLMType& type, NUQBaseUnknown* father, NUQBaseUnknown* target,
                               NUQEntitySR& entity) = 0;

  /// Deletes the entities with all that they aggregate and the relations that end at them, or nothing: a modeler may
  /// refuse with its own code, and a reference that is still instantiated elsewhere gives E_FAIL. A null or deleted
  /// entity gives E_INVALIDARG; naming one twice does no harm. While a modeler is being asked about an entity, deleting
  /// it, its father or its reference gives E_FAIL. Once decided, a deletion completes even when a listener throws; the
  /// exception follows.
  virtual HRESULT DeleteEntities(const NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities,
                                 NUQDeletionContext context = NUQDeletionContext::Explicit) = 0;
  /// `DeleteEntities` of a list that holds `entity` alone, which it need not make.
  virtual HRESULT DeleteEntity(const NUQEntitySR& entity,
                               NUQDeletionContext context = NUQDeletionContext::Explicit) = 0;
  /// `DeleteEntity`, where `hook` stands for the entity's own hook; what goes with the entity is asked as ever.
  virtual HRESULT DeleteEntity(const NUQEntitySR& entity, NUQDeletionContext context,
                               const NUQPLMDeletionHook& hook) = 0;

  /// Grows whenever the structure changes, in any session: an entity is made, joins or leaves a father, an instance or
  /// a relation is pointed at another target, a port at another object, an entity is deleted or unloaded. Attribute
  /// values do not count. What was read of the structure, entity pointers included, holds while it stays the same.
  /// Constant time.
  static std::uint64_t StructureRevision();
  /// Grows with the structure revision, and whenever an entity's own data changes: an attribute, an extension, a
  /// logical identifier. What was read of the entities holds while it stays the same. Constant time.
  static std::uint64_t ContentRevision();
  /// For the storage, at each such change.
  static void NoteStructureChange();
  static void NoteContentChange();

 protected:
  ~NUQPLMClientCore() = default;
};
