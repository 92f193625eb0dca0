#include "NUQPLMType.h"

#include <memory>

#include "NUQImmortal.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"

using qzl::internal::fct_FindMetaObject;

namespace {

/// The types, owned by their declaration order, and found by name.
struct Types {
  std::vector<std::unique_ptr<NUQPLMType>> declared;
  NUQNameTable<const NUQPLMType> byName;
};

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
  for (NUQPLMAttribute& attribute : attributes_) {
    const bool holdsText = !attribute.isMultiValued && attribute.kind == NUQOmxAny::Kind::String;
    const bool isNaming = holdsText && IsNamingAttribute(attribute.name);
    // Named by the platform's own text, a naming attribute is told from a name that the platform asks for by address.
    if (isNaming)
      attribute.name = attribute.name == NUQAttr::kExternalId ? NUQAttr::kExternalId : NUQAttr::kFunctionalName;
    NUQOmxAssert(!attributesByName_.Find(attribute.name), "attribute names are unique");
    attributesByName_.Add(attribute.name, &attribute);
    wordOf_.push_back(static_cast<std::uint32_t>(valueWords_));
    valueWords_ += WordsOf(attribute);
    if (isNaming) namingAttributes_.at(namingCount_++) = &attribute;
  }
  foundValueTypes_ = std::vector<std::atomic<bool>>(attributes_.size());
  initialFlagBits_.resize((2 * attributes_.size() + 63) / 64);
  const auto raise = [this](std::size_t bit) { initialFlagBits_[bit / 64] |= std::uint64_t{1} << (bit % 64); };
  for (const NUQPLMAttribute& attribute : attributes_) {
    if (attribute.initialValue.IsNone()) continue;
    const bool isFlag = !attribute.isMultiValued && attribute.kind == NUQOmxAny::Kind::Boolean;
    if (const bool* flag = isFlag ? attribute.initialValue.As<bool>() : nullptr) {
      raise(SlotOf(attribute));
      if (*flag) raise(attributes_.size() + SlotOf(attribute));
    } else {
      initialValues_.push_back(&attribute);
    }
  }
  modified_ = FindAttribute(NUQAttr::kModified);
  nameAttribute_ = FindAttribute(NUQAttr::kExternalId);
  scaleAttribute_ = FindAttribute(NUQAttr::kScale);
  terminalAttribute_ = FindAttribute(NUQAttr::kIsTerminal);
  position_ = FindReals(NUQAttr::kMatrix);
  const std::size_t bit = position_.empty() ? 0 : SlotOf(position_.front());
  if (!position_.empty() && bit % 64 + position_.size() <= 64) {
    positionWords_ = {.presenceWord = bit / 64,
                      .presence = ((std::uint64_t{1} << position_.size()) - 1) << (bit % 64),
                      .firstValue = initialFlagBits_.size() + WordOf(position_.front())};
  }
}

const NUQPLMType& NUQPLMType::Declare(const NUQPLMTypeDeclaration& declaration) {
  if (const NUQPLMType* known = Find(declaration.name)) return *known;
  const NUQPLMType* base = Find(declaration.base);
  NUQOmxAssert(base || declaration.base.empty(), "the base type is declared");
  Types& types = NUQImmortal<Types>();
  const NUQPLMType& type = *types.declared.emplace_back(new NUQPLMType(declaration, base));
  types.byName.Add(type.Name(), &type);
  return type;
}

const NUQPLMType* NUQPLMType::Find(std::string_view name) { return NUQImmortal<Types>().byName.Find(name); }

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

std::span<const NUQPLMAttribute> NUQPLMType::FindReals(std::span<const std::string_view> names) const {
  const NUQPLMAttribute* first = names.empty() ? nullptr : FindAttribute(names.front());
  if (!first || SlotOf(*first) + names.size() > attributes_.size()) return {};
  const std::span<const NUQPLMAttribute> block(first, names.size());
  for (std::size_t index = 0; index < names.size(); ++index) {
    const NUQPLMAttribute& attribute = block[index];
    if (attribute.name != names[index] || attribute.isMultiValued || attribute.kind != NUQOmxAny::Kind::Double)
      return {};
  }
  return block;
}

const NUQPLMAttribute* NUQPLMType::FindAttribute(std::string_view name) const { return attributesByName_.Find(name); }

bool NUQPLMType::IsNamingAttribute(std::string_view name) {
  return name == NUQAttr::kExternalId || name == NUQAttr::kFunctionalName;
}

std::optional<std::string_view> NUQPLMType::FindProperty(std::string_view name) const {
  for (const NUQPLMType* type = this; type; type = type->base_) {
    for (const auto& [property, value] : type->properties_) {
      if (property == name) return value;
    }
  }
  return std::nullopt;
}
