#include "NUQEntityValues.h"

#include "NUQHyxGlobalFunctions.h"
#include "NUQIHyxObject.h"
#include "NUQKnowledgeType.h"
#include "NUQRegistration.h"

namespace {

NUQIValue_var ToValue(const NUQPLMAttribute& attribute, const NUQOmxAny& scalar) {
  NUQIHyxParm_var value = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateParameter(
      NUQKnowledgeType::OfElements(attribute), attribute.name);
  if (value) value->Valuate(scalar);
  return value;
}

/// Whether `Read` can make a value of the attribute. No type is ever taken out of the dictionary, so a type once found
/// is not looked for again.
bool HasValueType(const NUQPLMType& type, const NUQPLMAttribute& attribute) {
  if (type.HasFoundValueType(attribute)) return true;
  if (!NUQKnowledgeType::OfElements(attribute)) return false;
  type.NoteFoundValueType(attribute);
  return true;
}

bool IsSingleText(const NUQPLMAttribute& attribute) {
  return attribute.kind == NUQOmxAny::Kind::String && !attribute.isMultiValued;
}

NUQOmxAny ToScalar(const NUQPLMAttribute& attribute, const NUQIValue& value) {
  const bool widens = attribute.kind == NUQOmxAny::Kind::Double && value.Content().As<int>();
  return widens ? NUQOmxAny(value.AsReal()) : value.Content();
}

}  // namespace

NUQIValue_var NUQEntityValues::Read(const NUQEntity& entity, std::string_view name) {
  const NUQPLMAttribute* attribute = entity.GetType().FindAttribute(name);
  if (!attribute || !entity.IsSet(*attribute)) return nullptr;

  if (!attribute->isMultiValued) return ToValue(*attribute, entity.Value(*attribute));
  NUQListValNUQIValue_var values;
  for (const NUQOmxAny& element : *entity.Elements(*attribute)) values.Append(ToValue(*attribute, element));
  return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateList(name, std::move(values));
}

std::optional<NUQUnicodeString> NUQEntityValues::ReadText(const NUQEntity& entity, std::string_view name) {
  return ReadText(entity, entity.GetType().FindAttribute(name));
}

std::optional<NUQUnicodeString> NUQEntityValues::ReadText(const NUQEntity& entity, const NUQPLMAttribute* attribute) {
  if (!attribute || !entity.IsSet(*attribute)) return std::nullopt;

  if (IsSingleText(*attribute)) {
    return HasValueType(entity.GetType(), *attribute) ? std::optional<NUQUnicodeString>(entity.Text(*attribute))
                                                      : std::nullopt;
  }
  const NUQIValue_var value = Read(entity, attribute->name);
  return value ? std::optional(value->AsString()) : std::nullopt;
}

std::optional<std::string_view> NUQEntityValues::ViewText(const NUQEntity& entity, const NUQPLMAttribute* attribute,
                                                          NUQUnicodeString& held) {
  if (attribute && IsReadInPlace(entity.GetType(), *attribute)) {
    return entity.IsSet(*attribute) ? std::optional(entity.Text(*attribute)) : std::nullopt;
  }
  std::optional<NUQUnicodeString> text = ReadText(entity, attribute);
  if (!text) return std::nullopt;
  held = std::move(*text);
  return std::string_view(held);
}

bool NUQEntityValues::IsReadInPlace(const NUQPLMType& type, const NUQPLMAttribute& attribute) {
  return IsSingleText(attribute) && HasValueType(type, attribute);
}

HRESULT NUQEntityValues::Write(NUQEntity& entity, std::string_view name, const NUQIValue& value) {
  const NUQPLMAttribute* attribute = entity.GetType().FindAttribute(name);
  if (!attribute) return E_INVALIDARG;
  NUQOmxAny stored = ToStored(*attribute, value);
  return stored.IsNone() ? E_INVALIDARG : entity.Write(*attribute, std::move(stored));
}

NUQOmxAny NUQEntityValues::ToStored(const NUQPLMAttribute& attribute, const NUQIValue& value) {
  const NUQListValNUQIValue_var* values = value.AsList();
  if (!values) return ToScalar(attribute, value);

  NUQOmxAny::List elements;
  for (const NUQIValue_var& element : *values) elements.Append(element ? ToScalar(attribute, *element) : NUQOmxAny());
  return NUQOmxAny::CreateList(std::move(elements));
}

class NUQEHyxObjectOnEntity final : public NUQIHyxObject {
  NUQ_DECLARE_CLASS;

 public:
  NUQIType_var Type() const override { return NUQKnowledgeType::Of(&NUQEntity::Of(this).GetType()); }
  NUQIValue_var GetValue(std::string_view name) const override {
    return NUQEntityValues::Read(NUQEntity::Of(this), name);
  }
};
NUQ_DEFINE_EXTENSION(NUQEHyxObjectOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIHyxObject, NUQEHyxObjectOnEntity);

NUQIType_var NUQEntityValues::TypeOf(const NUQEntity& entity) {
  return HasOwnKnowledgeView(entity) ? NUQKnowledgeType::Of(&entity.GetType()) : nullptr;
}

bool NUQEntityValues::HasOwnKnowledgeView(const NUQEntity& entity) {
  return NUQBindsTo<NUQIHyxObject, NUQEHyxObjectOnEntity>(*entity.GetMetaObject());
}
