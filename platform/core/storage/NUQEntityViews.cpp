// The client-core interfaces that entities answer by themselves, whatever their modeler.

#include "NUQEntityStore.h"
#include "NUQIPC2Extensions.h"
#include "NUQIPLMClientCoreExtendable.h"
#include "NUQIPLMClientCoreInstance.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMClientCoreRelation.h"
#include "NUQIPLMClientCoreRepInstance.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQIPLMComponent.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

namespace {

// Base of the views below that read or change their entity. It holds no data, so every answer
// comes from the entity at the moment of the call, and a view can be made and dropped at will.
template <class Interface>
class EntityView : public Interface {
 protected:
  NUQEntity& Entity() const { return NUQEntity::Of(this); }

  // Adds to the end of `list`, and what the caller had there stays. A null view gives E_FAIL with
  // the list untouched, while an empty range is a success that adds nothing.
  HRESULT AppendAll(NUQEntity::Range entities, NUQListPtrNUQIPLMClientCoreSpecializedEntity& list) const {
    // `this->` is needed: `Interface` is a template parameter, so the compiler does not look into
    // it for a bare `IsNull`.
    if (this->IsNull()) return E_FAIL;
    list.ReserveMore(entities.Size());
    list.AppendAll(entities);
    return S_OK;
  }
};

// Lives on the entity because the views are stateless. An entity whose status was never set has
// none, which `GetUpdateStatus` relies on.
struct UpdateStatus : NUQAnnex {
  NUQUnicodeString value;
};

}  // namespace

// Derives from the interface directly, since it builds the identifier from itself and needs
// nothing of `EntityView`.
class NUQEPLMComponentOnEntity final : public NUQIPLMComponent {
  NUQ_DECLARE_CLASS;

 public:
  NUQComponentId GetAdpID() const override { return NUQComponentId(this); }
};
NUQ_DEFINE_EXTENSION(NUQEPLMComponentOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIPLMComponent, NUQEPLMComponentOnEntity);

class NUQEExtendableOnEntity final : public EntityView<NUQIPLMClientCoreExtendable> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateExtension(const NUQPLMTypeH& type, NUQIPLMClientCoreExtension_var& extension) override {
    // Asking again for a type that the entity already has yields the existing extension and S_OK,
    // not a second one. The reason of a failure is lost: the caller sees E_FAIL only.
    extension = Entity().GetOrCreateExtension(type.GetName());
    return extension ? S_OK : E_FAIL;
  }

  HRESULT RemoveExtension(NUQIPLMClientCoreExtension* extension) override {
    // The null test must come first, as the next one calls through the pointer. An extension of
    // another entity is refused, so this view removes only what its own entity carries.
    if (!extension || extension->GetExtendedEntity() != this) return E_INVALIDARG;
    // Goes through the store, as for any other entity, with the default context `Explicit`. A
    // session must be open.
    return NUQEntityStore::Current().DeleteEntities({&NUQEntity::Of(extension)});
  }
};
NUQ_DEFINE_EXTENSION(NUQEExtendableOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIPLMClientCoreExtendable, NUQEExtendableOnEntity);

class NUQEExtensionsOnEntity final : public EntityView<NUQIPC2Extensions> {
  NUQ_DECLARE_CLASS;

 public:
  // Only looks, where `CreateExtension` would make one. The modeler key plays no part in the
  // answer.
  NUQBaseUnknown_var FindExtension(const NUQPLMTypeH& type, NUQModelerKey) const override {
    return Entity().FindExtension(type.GetName());
  }
};
NUQ_DEFINE_EXTENSION(NUQEExtensionsOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIPC2Extensions, NUQEExtensionsOnEntity);

class NUQECoreExtension final : public EntityView<NUQIPLMClientCoreExtension> {
  NUQ_DECLARE_CLASS;

 public:
  // An extension has the entity it extends as its father; `RemoveExtension` compares against this.
  NUQEntitySR GetExtendedEntity() const override { return Entity().Father(); }

  // Values are appended name after name, without a mark between them: a name with one text "x" and
  // then one with the list "p", "q" give x, p, q. So positions in `values` need not match those in
  // `names`. An unknown or non-string name ends the call with E_INVALIDARG, and the values of the
  // names before it remain in the list.
  HRESULT GetStrings(const NUQListValNUQString& names, NUQListValNUQUnicodeString& values,
                     NUQModelerKey) const override {
    for (const NUQString& name : names) {
      const NUQPLMAttribute* attribute = Entity().GetType().FindAttribute(name);
      if (!attribute || attribute->kind != NUQOmxAny::Kind::String) return E_INVALIDARG;
      // Kept in a local because `text` points to what it holds.
      const NUQOmxAny stored = Entity().Value(*attribute);
      if (const auto* text = stored.As<NUQUnicodeString>()) values.Append(*text);
      // Elements count from 1 up to and including `Size()`. They are dereferenced without a test,
      // which relies on the kind checked above.
      for (int index = 1; index <= stored.Size(); ++index) values.Append(*stored.Get(index).As<NUQUnicodeString>());
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQECoreExtension, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Extension));
NUQ_BIND_BOA(NUQIPLMClientCoreExtension, NUQECoreExtension);

namespace {

// Shared by the view and `NUQIsTerminal`, so that both give the same answer. A type without a
// terminal attribute is a success with false; on E_FAIL `isTerminal` keeps its old value.
HRESULT ReadTerminal(const NUQEntity& reference, bool& isTerminal) {
  if (reference.IsNull()) return E_FAIL;
  const NUQPLMAttribute* flag = reference.GetType().TerminalAttribute();
  isTerminal = flag && reference.Flag(*flag);
  return S_OK;
}

}  // namespace

class NUQECoreReference final : public EntityView<NUQIPLMClientCoreReference> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListChildrenOfTypes(std::span<const NUQPLMCoreType> types,
                              NUQListPtrNUQIPLMClientCoreSpecializedEntity& children) const override {
    // The children come grouped in the order of `types`, and a type given twice lists its children
    // twice.
    for (const NUQPLMCoreType type : types) NUQ_RETURN_IF_FAILED(AppendAll(Entity().Children(type), children));
    return S_OK;
  }

  HRESULT ListInstances(NUQListPtrNUQIPLMClientCoreSpecializedEntity& instances) const override {
    return AppendAll(Entity().Instances(), instances);
  }

  NUQEntitySR GetFirstInstance() const override { return Entity().Instances().First(); }

  HRESULT IsTerminal(bool& isTerminal) const override { return ReadTerminal(Entity(), isTerminal); }

  HRESULT ClearTerminal() override { return Entity().Write(NUQAttr::kIsTerminal, false); }
  HRESULT SetUsage(const NUQUnicodeString& usage) override { return Entity().Write(NUQAttr::kUsage, usage); }
};
NUQ_DEFINE_EXTENSION(NUQECoreReference, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Reference));
NUQ_BIND_BOA(NUQIPLMClientCoreReference, NUQECoreReference);

namespace {

/// The entity whose reference view is `NUQECoreReference`, which reads it as it stands; else null.
const NUQEntity* WithOwnReferenceView(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  if (!entity) return nullptr;
  // Where the entity's type binds another class to the interface, the result is null, so that
  // callers go through the interface and get that class's answer.
  return NUQBindsTo<NUQIPLMClientCoreReference, NUQECoreReference>(*entity->GetMetaObject()) ? entity : nullptr;
}

}  // namespace

// Reads the entity directly where that equals what its view would say, and asks for the interface
// otherwise. An object without a reference view gives null.
NUQEntitySR NUQFirstInstanceOf(const NUQBaseUnknown* reference) {
  if (const NUQEntity* entity = WithOwnReferenceView(reference)) return entity->Instances().First();
  const NUQIPLMClientCoreReference_var view = reference;
  return view ? view->GetFirstInstance() : nullptr;
}

// Takes the same two ways as `NUQFirstInstanceOf`; without a reference view it returns E_FAIL and
// leaves `isTerminal` alone.
HRESULT NUQIsTerminal(const NUQBaseUnknown* reference, bool& isTerminal) {
  if (const NUQEntity* entity = WithOwnReferenceView(reference)) return ReadTerminal(*entity, isTerminal);
  const NUQIPLMClientCoreReference_var view = reference;
  return view ? view->IsTerminal(isTerminal) : E_FAIL;
}

class NUQECoreRepReference final : public EntityView<NUQIPLMClientCoreRepReference> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListInstances(NUQListPtrNUQIPLMClientCoreSpecializedEntity& instances) const override {
    return AppendAll(Entity().Instances(), instances);
  }

  HRESULT IsOnceInstantiable() const override {
    if (IsNull()) return E_FAIL;
    // S_FALSE is also a success code, so callers must compare with S_OK: `SUCCEEDED` holds for
    // both answers.
    return Entity().Flag(NUQAttr::kIsOnceInstantiable) ? S_OK : S_FALSE;
  }

  HRESULT SetOnceInstantiable() override {
    // With no instance or one the flag is written; with two the promise is already broken, so it
    // fails and writes nothing.
    return Entity().Instances().Size() > 1 ? E_FAIL : Entity().Write(NUQAttr::kIsOnceInstantiable, true);
  }

  HRESULT ClearOnceInstantiable() override { return Entity().Write(NUQAttr::kIsOnceInstantiable, false); }

  HRESULT SetNature(const NUQPLMClientCoreAuthorizedValue& nature) override {
    const bool isAuthorized = nature.value == NUQAttrValue::kNatureDefinition || nature.value == "Specification";
    // The value must also have been issued for this very reference and for the nature attribute;
    // one obtained for another object is refused even if its text is valid.
    if (!isAuthorized || nature.object != this || nature.attribute != NUQAttr::kNature) return E_INVALIDARG;
    return Entity().Write(NUQAttr::kNature, nature.value);
  }

  HRESULT SetUsage(const NUQUnicodeString& usage) override { return Entity().Write(NUQAttr::kUsage, usage); }

  HRESULT GetUpdateStatus(NUQUnicodeString& status) const override {
    if (IsNull()) return E_FAIL;
    // Only looks for the annex, so that reading a status does not add one to the entity.
    const auto* stored = Entity().FindAnnex<UpdateStatus>();
    status = stored ? stored->value : NUQUnicodeString(NUQPLMUpdateStatusName::kNotApplicable);
    return S_OK;
  }

  HRESULT SetUpdateStatus(const NUQUnicodeString& status) override {
    if (IsNull()) return E_FAIL;
    // The text is stored as given, without a check against the known status names, and replaces
    // the one before.
    Entity().Annex<UpdateStatus>().value = status;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQECoreRepReference, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::RepReference));
NUQ_BIND_BOA(NUQIPLMClientCoreRepReference, NUQECoreRepReference);

class NUQECoreInstance final : public EntityView<NUQIPLMClientCoreInstance> {
  NUQ_DECLARE_CLASS;

 public:
  // An instance points to its reference as its target; its father is the other end.
  NUQEntitySR GetReference() const override { return Entity().Target(); }
};
NUQ_DEFINE_EXTENSION(NUQECoreInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQIPLMClientCoreInstance, NUQECoreInstance);

class NUQECoreRepInstance final : public EntityView<NUQIPLMClientCoreRepInstance> {
  NUQ_DECLARE_CLASS;

 public:
  NUQEntitySR GetRepReference() const override { return Entity().Target(); }
};
NUQ_DEFINE_EXTENSION(NUQECoreRepInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::RepInstance));
NUQ_BIND_BOA(NUQIPLMClientCoreRepInstance, NUQECoreRepInstance);

// Source and target are the entity's father and target links, the same two that instances use.
class NUQECoreRelation final : public EntityView<NUQIPLMClientCoreRelation> {
  NUQ_DECLARE_CLASS;

 public:
  NUQEntitySR GetSource() const override { return Entity().Father(); }
  NUQEntitySR GetTarget() const override { return Entity().Target(); }
};
NUQ_DEFINE_EXTENSION(NUQECoreRelation, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Relation));
NUQ_BIND_BOA(NUQIPLMClientCoreRelation, NUQECoreRelation);
