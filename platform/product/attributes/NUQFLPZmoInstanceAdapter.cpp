/*
 * Shows an entity's stored attributes, children and events to the knowledge language, looking the
 * entity up from `this` instead of keeping state in the adapter. A write, first or later, is
 * offered to `DelegateAttributeValuation` and goes on to the entity only when that answers E_FAIL.
 * The static text readers go straight to the stored values when the entity's late type has a
 * knowledge view, and through the object's view otherwise. Listeners hang on the entity itself, so
 * its views share them.
 */
#include "NUQFLPZmoInstanceAdapter.h"

#include "NUQEntityValues.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQKnowledgeType.h"
#include "NUQPLMType.h"

namespace {

// Created by the first `AddInstanceListener`. The other methods use `FindAnnex`, so a missing
// annex means that nobody ever subscribed.
struct Listeners : NUQAnnex {
  NUQSignal<const NUQIHyxSignature&, const NUQListValNUQBaseUnknown_var&> events;
};

const NUQKnowledgeType& TypeOf(const NUQBaseUnknown* view) {
  return *NUQKnowledgeType::Of(&NUQEntity::Of(view).GetType());
}

/// Whether the entity's late type gives it a knowledge view, which any of them reads its values as stored.
bool HasKnowledgeView(const NUQEntity& entity) {
  // The answer depends on the late type alone, so one static question serves every entity.
  static constinit const NUQMetaClass::Question hasView(
      [](const NUQMetaClass& lateType) { return lateType.FindBinding(NUQIInstance::ClassId()) != nullptr; });
  return hasView(*entity.GetMetaObject());
}

}  // namespace

NUQListValNUQBaseUnknown_var NUQFLPZmoInstanceAdapter::RetrieveDirectChildren() const {
  using enum NUQPLMCoreType;
  NUQListValNUQBaseUnknown_var children;
  // The children come grouped in this order: two instances and a port give instance, instance,
  // port, whatever order they were created in.
  for (const NUQPLMCoreType type : {Instance, RepInstance, Connection, Port}) {
    children.AppendAll(NUQEntity::Of(this).Children(type));
  }
  return children;
}

NUQIType_var NUQFLPZmoInstanceAdapter::Type() const { return &TypeOf(this); }

NUQBaseUnknown_var NUQFLPZmoInstanceAdapter::GetOwner() const { return NUQEntity::Of(this).Father(); }

NUQIValue_var NUQFLPZmoInstanceAdapter::GetValueInternal(std::string_view name) const {
  return NUQEntityValues::Read(NUQEntity::Of(this), name);
}

HRESULT NUQFLPZmoInstanceAdapter::SetValueInternal(std::string_view name, const NUQIValue_var& value) {
  NUQEntity& entity = NUQEntity::Of(this);
  const NUQPLMAttribute* attribute = entity.GetType().FindAttribute(name);
  // An unknown name or a null value stops here, so an override of the delegation never sees
  // either, and `*value` below is valid.
  if (!attribute || !value) return E_FAIL;
  // Any code but E_FAIL is final, failures included: when an override answers E_INVALIDARG, the
  // caller gets that and nothing is stored here. An override therefore cannot refuse a value with
  // E_FAIL, since the adapter would then try the write itself.
  if (const HRESULT delegated = DelegateAttributeValuation(name, value); delegated != E_FAIL) return delegated;
  return attribute->isWritable ? NUQEntityValues::Write(entity, name, *value) : E_FAIL;
}

HRESULT NUQFLPZmoInstanceAdapter::InitializeValue(std::string_view name, const NUQIValue_var& value) {
  NUQEntity& entity = NUQEntity::Of(this);
  const NUQPLMAttribute* attribute = entity.GetType().FindAttribute(name);
  if (!attribute || !value) return E_FAIL;
  if (const HRESULT delegated = DelegateAttributeValuation(name, value); delegated != E_FAIL) return delegated;

  // A flag that only the creation can raise is refused by the model attributes even when it is raised already.
  const bool isNews = entity.Value(*attribute) != NUQEntityValues::ToStored(*attribute, *value);
  // The model attributes are asked only for an attribute that is not writable and whose stored
  // value would change. With false stored, true goes to `InitialSetValue`; with true stored
  // already, it takes the plain write below.
  const NUQIPsiModelAttributes_var controller = !attribute->isWritable && isNews ? this : nullptr;
  // The plain write also serves a controlled attribute of an entity that has no model attributes;
  // unlike `SetValueInternal`, no E_FAIL is given for `isWritable` being false.
  return controller ? controller->InitialSetValue(name, value.Get()) : NUQEntityValues::Write(entity, name, *value);
}

HRESULT NUQFLPZmoInstanceAdapter::DelegateAttributeValuation(std::string_view, const NUQIValue_var&) { return E_FAIL; }

HRESULT NUQFLPZmoInstanceAdapter::ValuateThroughModelAttributes(std::string_view name, const NUQIValue_var& value) {
  const NUQIPsiModelAttributes_var attributes = this;
  // When an override returns this E_FAIL, its callers take it as "not taken over" and go on with
  // their own write.
  return attributes ? attributes->InitialSetValue(name, value.Get()) : E_FAIL;
}

NUQSubscription NUQFLPZmoInstanceAdapter::AddInstanceListener(NUQInstanceListener listener) {
  // The null test comes first because the annex needs an entity to hang on; a null view gives a
  // null subscription.
  return IsNull() ? nullptr : NUQEntity::Of(this).Annex<Listeners>().events.Subscribe(std::move(listener));
}

bool NUQFLPZmoInstanceAdapter::MayHaveListeners(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  // An object that is no entity counts as heard, because its listeners cannot be looked up here. A
  // caller may skip an event only on false.
  return !entity || entity->FindAnnex<Listeners>();
}

bool NUQFLPZmoInstanceAdapter::MayInsertionBeHeard(const NUQBaseUnknown* father, const NUQBaseUnknown* instance) {
  if (MayHaveListeners(father)) return true;
  const NUQEntity* entity = NUQEntity::From(instance);
  // From here on the father is an entity without listeners, so the answer rests on the instance
  // alone.
  if (!entity || entity->CoreType() != NUQPLMCoreType::Instance) return true;
  const NUQEntity* reference = entity->Target();
  return reference && reference->FindAnnex<Listeners>();
}

std::optional<NUQUnicodeString> NUQFLPZmoInstanceAdapter::ReadText(const NUQBaseUnknown* object,
                                                                   std::string_view name) {
  return ReadText(object, name, nullptr);
}

std::optional<NUQUnicodeString> NUQFLPZmoInstanceAdapter::ReadText(const NUQBaseUnknown* object, std::string_view name,
                                                                   const NUQPLMAttribute* (NUQPLMType::*attributeOf)()
                                                                       const) {
  // Every knowledge view of an entity reads its values as `GetValueInternal` does.
  const NUQEntity* entity = NUQEntity::From(object);
  // This shortcut needs the binding test: an entity without a knowledge view must give no text,
  // even though its stored value could be read.
  if (entity && HasKnowledgeView(*entity)) {
    const NUQPLMType& type = entity->GetType();
    return attributeOf ? NUQEntityValues::ReadText(*entity, (type.*attributeOf)())
                       : NUQEntityValues::ReadText(*entity, name);
  }
  const NUQIInstance_var view = object;
  // A missing view and a missing value both end as no text, which stays distinct from an empty
  // one.
  const NUQIValue_var value = view ? view->GetValue(name) : nullptr;
  return value ? std::optional(value->AsString()) : std::nullopt;
}

namespace {

std::optional<std::string_view> ViewText(const NUQBaseUnknown* object, std::string_view name,
                                         const NUQPLMAttribute* (NUQPLMType::*attributeOf)() const,
                                         NUQUnicodeString& held) {
  const NUQEntity* entity = NUQEntity::From(object);
  if (entity && HasKnowledgeView(*entity)) {
    const NUQPLMType& type = entity->GetType();
    return NUQEntityValues::ViewText(*entity, attributeOf ? (type.*attributeOf)() : type.FindAttribute(name), held);
  }
  std::optional<NUQUnicodeString> text = NUQFLPZmoInstanceAdapter::ReadText(object, name, attributeOf);
  if (!text) return std::nullopt;
  // The text is moved to the caller's string before the view is taken, as a view of the local
  // `text` would dangle on return.
  held = std::move(*text);
  return std::string_view(held);
}

}  // namespace

std::pair<std::optional<std::string_view>, std::optional<std::string_view>> NUQFLPZmoInstanceAdapter::ViewTexts(
    const NUQBaseUnknown* first, const NUQBaseUnknown* second, std::string_view name,
    const NUQPLMAttribute* (NUQPLMType::*attributeOf)() const, NUQUnicodeString& firstHeld,
    NUQUnicodeString& secondHeld) {
  const NUQEntity* firstEntity = NUQEntity::From(first);
  const NUQEntity* secondEntity = NUQEntity::From(second);
  if (firstEntity && secondEntity && &firstEntity->GetType() == &secondEntity->GetType()) {
    // The type gives both their late type too, and so their knowledge views.
    const NUQPLMType& type = firstEntity->GetType();
    const NUQPLMAttribute* attribute = attributeOf ? (type.*attributeOf)() : type.FindAttribute(name);
    // One lookup and one binding test cover both entities, since they share the type. If any
    // condition fails, the general path below reads each object on its own.
    if (attribute && HasKnowledgeView(*firstEntity) && NUQEntityValues::IsReadInPlace(type, *attribute)) {
      // An unset attribute gives none, not an empty text.
      const auto read = [attribute](const NUQEntity& entity) {
        return entity.IsSet(*attribute) ? std::optional(entity.Text(*attribute)) : std::nullopt;
      };
      const std::optional<std::string_view> firstText = read(*firstEntity);
      // Without a first text the second is none too, even if the second entity has one: the pair
      // then says nothing about the second.
      return {firstText, firstText ? read(*secondEntity) : std::nullopt};
    }
  }
  // Each object has its own held string because both views must stay valid together; a shared one
  // would be overwritten by the second read.
  const std::optional<std::string_view> firstText = ViewText(first, name, attributeOf, firstHeld);
  return {firstText, firstText ? ViewText(second, name, attributeOf, secondHeld) : std::nullopt};
}

void NUQFLPZmoInstanceAdapter::AdviseSpecificEvent(const NUQIHyxSignature& event,
                                                   const NUQListValNUQBaseUnknown_var& arguments) {
  // Sending only looks for the annex and never creates one, so an event without listeners leaves
  // `MayHaveListeners` false.
  if (const auto* listeners = NUQEntity::Of(this).FindAnnex<Listeners>()) listeners->events.Send(event, arguments);
}

// The descriptions come from the entity's type, so they do not depend on which values are set.
NUQListValNUQAttributeInfos NUQFLPZmoInstanceAdapter::List() const { return TypeOf(this).List(); }

std::optional<NUQAttributeInfos> NUQFLPZmoInstanceAdapter::FindByName(std::string_view name) const {
  return TypeOf(this).FindByName(name);
}

std::optional<NUQAttributeInfos> NUQFLPZmoInstanceAdapter::FindByNLSName(std::string_view nlsName) const {
  return TypeOf(this).FindByNLSName(nlsName);
}
