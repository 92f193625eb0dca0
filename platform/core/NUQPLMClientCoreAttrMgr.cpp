/*
 * Reads and writes the attributes of an entity, single values through the manager and lists
 * through the collection. Access by name first finds the attribute in the entity's type, then
 * works on the stored entity. Null checks come before the stored entity is touched, so an object
 * that is no entity ends in E_FAIL. The collection finds its attribute once, when it is made, and
 * its operations depend on the check in `GetSize`.
 */
#include "NUQPLMClientCoreAttrMgr.h"

#include <type_traits>

#include "NUQEntity.h"
#include "NUQPLMAttributeNames.h"

namespace {

// It answers a reference and has no way to report a missing entity, so callers test `entity_`
// first.
NUQEntity& Stored(const NUQEntitySR& entity) { return NUQEntity::Of(entity.Get()); }

// `SetPosition` may pass these names to `SetDoubles` with its twelve values, and that method
// asserts equal lengths.
static_assert(NUQAttr::kMatrix.size() == NUQPLMClientCoreAttrMgr::kPositionSize);

}  // namespace

// Only an entity answers its client-core view, with itself: it is taken without asking.
NUQPLMClientCoreAttrMgr::NUQPLMClientCoreAttrMgr(const NUQBaseUnknown* object, NUQModelerKey)
    : entity_(NUQEntity::From(object)) {}

template <class T>
HRESULT NUQPLMClientCoreAttrMgr::Get(std::string_view name, T& value) const {
  if (!entity_) return E_FAIL;
  const NUQPLMAttribute* attribute = entity_->GetType().FindAttribute(name);
  return attribute ? Get(*attribute, value) : E_INVALIDARG;
}

namespace {

/// What a manager of the entity reads of one of its type's attributes.
template <class T>
HRESULT Read(const NUQEntity& entity, const NUQPLMAttribute& attribute, T& value) {
  // The test is made at compile time, because the assignment below has to compile for text only.
  if constexpr (std::is_same_v<T, NUQUnicodeString>) {
    // Read in place: an unset text reads as empty.
    if (!attribute.isMultiValued && attribute.kind == NUQOmxAny::Kind::String) {
      value = NUQUnicodeString(entity.Text(attribute));
      return S_OK;
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    // Read in place too: an unset flag reads as false.
    if (!attribute.isMultiValued && attribute.kind == NUQOmxAny::Kind::Boolean) {
      value = entity.Flag(attribute);
      return S_OK;
    }
  }
  const NUQOmxAny stored = entity.Value(attribute);
  if (stored.TryGet(value)) return S_OK;
  // `TryGet` fails both for an unset attribute and for a wrong kind. Only an unset attribute of
  // the kind asked for passes this line: an unset integer reads as 0 into an int, but gives
  // E_INVALIDARG when read into a double, with `value` left as it was.
  if (attribute.isMultiValued || attribute.kind != NUQOmxAny(T{}).GetKind()) return E_INVALIDARG;
  value = T{};
  return S_OK;
}

}  // namespace

template <class T>
HRESULT NUQPLMClientCoreAttrMgr::Get(const NUQPLMAttribute& attribute, T& value) const {
  return entity_ ? Read(Stored(entity_), attribute, value) : E_FAIL;
}

const NUQPLMType* NUQPLMClientCoreAttrMgr::TypeOf(const NUQBaseUnknown& object) {
  const NUQEntity* entity = NUQEntity::From(&object);
  return entity ? &entity->GetType() : nullptr;
}

HRESULT NUQPLMClientCoreAttrMgr::ReadBoolean(const NUQBaseUnknown& entity, const NUQPLMAttribute& attribute,
                                             bool& value) {
  return Read(NUQEntity::Of(&entity), attribute, value);
}

// The templates are defined in this source file, so other sources can use only what is
// instantiated here. A further value type needs its own line, or its callers do not link.
template HRESULT NUQPLMClientCoreAttrMgr::Get(std::string_view, bool&) const;
template HRESULT NUQPLMClientCoreAttrMgr::Get(std::string_view, int&) const;
template HRESULT NUQPLMClientCoreAttrMgr::Get(std::string_view, double&) const;
template HRESULT NUQPLMClientCoreAttrMgr::Get(std::string_view, NUQTime&) const;
template HRESULT NUQPLMClientCoreAttrMgr::Get(std::string_view, NUQUnicodeString&) const;
template HRESULT NUQPLMClientCoreAttrMgr::Get(const NUQPLMAttribute&, bool&) const;

HRESULT NUQPLMClientCoreAttrMgr::Set(std::string_view name, NUQOmxAny value) {
  return entity_ ? Stored(entity_).Write(name, std::move(value)) : E_FAIL;
}

HRESULT NUQPLMClientCoreAttrMgr::SetString(std::string_view name, std::string_view value) {
  if (!entity_) return E_FAIL;
  const NUQPLMAttribute* attribute = entity_->GetType().FindAttribute(name);
  return attribute ? SetString(*attribute, value) : E_INVALIDARG;
}

HRESULT NUQPLMClientCoreAttrMgr::SetString(const NUQPLMAttribute& attribute, std::string_view value) {
  return entity_ ? Stored(entity_).WriteText(attribute, value) : E_FAIL;
}

HRESULT NUQPLMClientCoreAttrMgr::SetDoubles(std::span<const std::string_view> names, std::span<const double> values) {
  // The loop below takes the values by the position of their names, so a shorter list of values
  // would be read past its end.
  NUQOmxAssert(names.size() == values.size(), "a value for each name");
  if (!entity_) return E_FAIL;
  const std::span block = entity_->GetType().FindReals(names);
  if (!block.empty()) return Stored(entity_).WriteReals(block, values);
  // There is no way back from a failure: if the second of three names fails, the first value stays
  // written and the third is not tried.
  for (std::size_t index = 0; index < names.size(); ++index)
    NUQ_RETURN_IF_FAILED(SetDouble(names[index], values[index]));
  return S_OK;
}

HRESULT NUQPLMClientCoreAttrMgr::SetPosition(std::span<const double, kPositionSize> values) {
  if (!entity_) return E_FAIL;
  // The type has found the block of its position once.
  const std::span block = entity_->GetType().PositionAttributes();
  // A type without such a block takes the way by name, which also reports a missing attribute with
  // its code.
  return block.empty() ? SetDoubles(NUQAttr::kMatrix, values) : Stored(entity_).WriteReals(block, values);
}

HRESULT NUQPLMClientCoreAttrMgr::Reset(std::string_view name) {
  if (!entity_) return E_FAIL;
  const NUQPLMAttribute* attribute = entity_->GetType().FindAttribute(name);
  // The initial value is written like any other, so the rules of `Write` hold here too. `Unset`
  // differs in that it writes an empty value.
  return attribute ? Stored(entity_).Write(*attribute, attribute->initialValue) : E_INVALIDARG;
}

HRESULT NUQPLMClientCoreAttrMgr::IsValuated(std::string_view name) const {
  if (!entity_) return E_FAIL;
  const NUQPLMAttribute* attribute = entity_->GetType().FindAttribute(name);
  if (!attribute) return E_INVALIDARG;
  // S_FALSE counts as a success code, so a caller has to compare with S_OK; a mere test for
  // failure does not tell set from unset.
  return Stored(entity_).IsSet(*attribute) ? S_OK : S_FALSE;
}

// `entity_` is declared before `attribute_` and so is ready when the lookup uses it. An unknown
// name leaves `attribute_` null, which `GetSize` reports later.
NUQPLMClientCoreAttrCollection::NUQPLMClientCoreAttrCollection(const NUQPLMClientCoreAttrMgr& manager,
                                                               std::string_view name)
    : entity_(manager.GetEntity()), attribute_(entity_ ? entity_->GetType().FindAttribute(name) : nullptr) {}

// The other operations call this first, directly or through `Find`, and may then use `entity_` and
// `attribute_` without tests of their own.
HRESULT NUQPLMClientCoreAttrCollection::GetSize(int& size) const {
  if (!entity_) return E_FAIL;
  if (!attribute_ || !attribute_->isMultiValued) return E_INVALIDARG;
  const NUQOmxAny::List* elements = Stored(entity_).Elements(*attribute_);
  size = elements ? elements->Size() : 0;
  return S_OK;
}

HRESULT NUQPLMClientCoreAttrCollection::Find(int position, const NUQOmxAny*& element) const {
  int size = 0;
  NUQ_RETURN_IF_FAILED(GetSize(size));
  // With three elements, 1 to 3 pass. With none, every position is refused, so the list that may
  // be null for an unset attribute is not dereferenced below.
  if (position < 1 || position > size) return E_INVALIDARG;
  // The pointer leads into the stored list and is meant for use at once, before the list changes.
  element = &(*Stored(entity_).Elements(*attribute_))[position];
  return S_OK;
}

HRESULT NUQPLMClientCoreAttrCollection::Append(NUQOmxAny value) {
  int size = 0;
  NUQ_RETURN_IF_FAILED(GetSize(size));
  return Insert(size + 1, std::move(value));
}

HRESULT NUQPLMClientCoreAttrCollection::Insert(int position, NUQOmxAny value) {
  int size = 0;
  NUQ_RETURN_IF_FAILED(GetSize(size));
  // With three elements, 4 appends; for an unset attribute, 1 is the only position allowed.
  if (position < 1 || position > size + 1) return E_INVALIDARG;
  return Stored(entity_).InsertElement(*attribute_, position, std::move(value));
}

HRESULT NUQPLMClientCoreAttrCollection::Remove(int position) {
  const NUQOmxAny* element = nullptr;
  // `Find` serves only as the check of the position here; the element itself is not used.
  NUQ_RETURN_IF_FAILED(Find(position, element));
  return Stored(entity_).RemoveElement(*attribute_, position);
}
