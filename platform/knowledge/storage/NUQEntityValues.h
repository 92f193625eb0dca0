#pragma once

#include <optional>

#include "NUQEntity.h"
#include "NUQIValue.h"

/// Carries attribute values between the store and the knowledge language.
namespace NUQEntityValues {

/// A new parameter named like the attribute; null when there is no such attribute or it is unset.
NUQIValue_var Read(const NUQEntity& entity, std::string_view attribute);

/// What `Read(entity, attribute)->AsString()` gives, none where `Read` gives null. A plain string is not made a value.
std::optional<NUQUnicodeString> ReadText(const NUQEntity& entity, std::string_view attribute);
/// The same for an attribute of the entity's type, found already; none for null.
std::optional<NUQUnicodeString> ReadText(const NUQEntity& entity, const NUQPLMAttribute* attribute);
/// Whether `ReadText` gives the stored text of an entity of the type as it stands, where the attribute is set.
bool IsReadInPlace(const NUQPLMType& type, const NUQPLMAttribute& attribute);
/// The same as `ReadText`, in place where `IsReadInPlace`; `held` keeps the text otherwise. The view lasts until the
/// entity's value or `held` changes.
std::optional<std::string_view> ViewText(const NUQEntity& entity, const NUQPLMAttribute* attribute,
                                         NUQUnicodeString& held);

/// What the knowledge view of the entity gives as its type, read without making that view; null where the entity's late
/// type binds another knowledge view than the entity's own.
NUQIType_var TypeOf(const NUQEntity& entity);
/// Whether `TypeOf` gives a type, which is then always that of a schema type.
bool HasOwnKnowledgeView(const NUQEntity& entity);

/// Stores a value, whether or not the attribute is controlled, with the codes of `NUQEntity::Write`.
HRESULT Write(NUQEntity& entity, std::string_view attribute, const NUQIValue& value);

/// The stored form of a value for an attribute: an integer becomes a real where one is needed, a list a list.
NUQOmxAny ToStored(const NUQPLMAttribute& attribute, const NUQIValue& value);

}  // namespace NUQEntityValues
