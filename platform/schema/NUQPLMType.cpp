#include "NUQPLMType.h"

#include <memory>

#include "NUQImmortal.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"

using qzl::internal::fct_FindMetaObject;

namespace {

struct Types : NUQNameMap<std::unique_ptr<NUQPLMType>> {};

NUQMetaClass* DeriveLateType(std::string_view name, NUQMetaClass* base) {
  NUQMetaClass* lateType = fct_FindMetaObject(name);
  lateType->SetBase(base);
  return lateType;
}

NUQMetaClass* LateTypeFor(const NUQPLMTypeDeclaration& declaration, const NUQPLMType* base) {
  if (base && !declaration.hasOwnLateType) return base->LateType();
  NUQMetaClass* inherited =
      base ? base->LateType() : DeriveLateType(LateTypeOf(declaration.coreType), fct_FindMetaObject(kEntityLateType));
  return DeriveLateType(NUQString(NUQLateType::kSchemaPrefix) + NUQString(declaration.name), inherited);
}

}  // namespace

NUQPLMType::NUQPLMType(const NUQPLMTypeDeclaration& declaration, const NUQPLMType* base)
    : name_(declaration.name),
      base_(base),
      coreType_(base ? base->coreType_ : declaration.coreType),
      lateType_(LateTypeFor(declaration, base)),
      logicalNameAttribute_(base ? base->logicalNameAttribute_ : NUQAttr::kExternalId),
      properties_(declaration.properties) {
  if (!declaration.logicalNameAttribute.empty()) logicalNameAttribute_ = declaration.logicalNameAttribute;
  if (base) attributes_ = base->attributes_;
  attributes_.insert(attributes_.end(), declaration.attributes.begin(), declaration.attributes.end());
  for (const NUQPLMAttribute& attribute : attributes_) {
    NUQOmxAssert(attributesByName_.emplace(attribute.name, &attribute).second, "attribute names are unique");
  }
  modified_ = FindAttribute(NUQAttr::kModified);
}

const NUQPLMType& NUQPLMType::Declare(const NUQPLMTypeDeclaration& declaration) {
  if (const NUQPLMType* known = Find(declaration.name)) return *known;
  const NUQPLMType* base = Find(declaration.base);
  NUQOmxAssert(base || declaration.base.empty(), "the base type is declared");
  return *NUQImmortal<Types>().emplace(declaration.name, new NUQPLMType(declaration, base)).first->second;
}

const NUQPLMType* NUQPLMType::Find(std::string_view name) {
  const Types& types = NUQImmortal<Types>();
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second.get();
}

bool NUQPLMType::IsKindOf(const NUQPLMType& type) const {
  const NUQPLMType* ancestor = this;
  while (ancestor && ancestor != &type) ancestor = ancestor->base_;
  return ancestor != nullptr;
}

bool NUQPLMType::IsKindOf(std::string_view name) const {
  const NUQPLMType* ancestor = this;
  while (ancestor && ancestor->name_ != name) ancestor = ancestor->base_;
  return ancestor != nullptr;
}

const NUQPLMAttribute* NUQPLMType::FindAttribute(std::string_view name) const {
  const auto found = attributesByName_.find(name);
  return found == attributesByName_.end() ? nullptr : found->second;
}

std::optional<std::string_view> NUQPLMType::FindProperty(std::string_view name) const {
  for (const NUQPLMType* type = this; type; type = type->base_) {
    for (const auto& [property, value] : type->properties_) {
      if (property == name) return value;
    }
  }
  return std::nullopt;
}
