#include "NUQKnowledgeType.h"

#include <mutex>
#include <unordered_map>

#include "NUQImmortal.h"
#include "NUQParmDictionary.h"
#include "NUQRegistration.h"

namespace {

struct SchemaTypes : std::unordered_map<const NUQPLMType*, NUQOmxSR<NUQKnowledgeType>> {};

}  // namespace

NUQKnowledgeType* NUQKnowledgeType::Of(const NUQPLMType* type) {
  if (!type) return nullptr;
  if (NUQIType* known = type->KnowledgeType()) [[likely]]
    return static_cast<NUQKnowledgeType*>(known);

  NUQIType* father = type->Base() ? Of(type->Base()) : NUQParmDictionary::FeatureType();
  static std::mutex lock;
  const std::lock_guard guard(lock);
  NUQOmxSR<NUQKnowledgeType>& known = NUQImmortal<SchemaTypes>()[type];
  if (!known) {
    known = NUQMake<NUQKnowledgeType>(NUQTypeDefinition{type->Name(), type->Name(), father}, type);
    type->SetKnowledgeType(known.Get());
  }
  return known.Get();
}

NUQIType_var NUQKnowledgeType::OfElements(const NUQPLMAttribute& attribute) {
  if (!attribute.valueType.empty()) return NUQGlobalFunctions::GetTypeDictionary()->FindType(attribute.valueType);
  switch (attribute.kind) {
    case NUQOmxAny::Kind::Boolean:
      return NUQParmDictionary::BooleanType();
    case NUQOmxAny::Kind::Integer:
      return NUQParmDictionary::IntegerType();
    case NUQOmxAny::Kind::Double:
      return NUQParmDictionary::RealType();
    case NUQOmxAny::Kind::Date:
      return NUQParmDictionary::DateType();
    default:
      return NUQParmDictionary::StringType();
  }
}

NUQAttributeInfos NUQKnowledgeType::Describe(const NUQPLMAttribute& attribute) {
  return {.name = attribute.name,
          .nlsName = attribute.name,
          .type = attribute.isMultiValued ? NUQIType_var(NUQParmDictionary::ListType()) : OfElements(attribute),
          .isWritable = attribute.isWritable,
          .maxLength = attribute.maxLength};
}

NUQListValNUQAttributeInfos NUQKnowledgeType::List() const {
  NUQListValNUQAttributeInfos attributes;
  if (plmType_) {
    for (const NUQPLMAttribute& attribute : plmType_->Attributes()) attributes.Append(Describe(attribute));
    return attributes;
  }
  if (const NUQIAttributesDescription_var inherited = definition_.father) attributes = inherited->List();
  attributes.AppendAll(definition_.attributes);
  return attributes;
}

std::optional<NUQAttributeInfos> NUQKnowledgeType::FindByName(std::string_view name) const {
  if (!plmType_) return FindBy(&NUQAttributeInfos::name, name);
  const NUQPLMAttribute* attribute = plmType_->FindAttribute(name);
  return attribute ? std::optional(Describe(*attribute)) : std::nullopt;
}

std::optional<NUQAttributeInfos> NUQKnowledgeType::FindByNLSName(std::string_view nlsName) const {
  return FindBy(&NUQAttributeInfos::nlsName, nlsName);
}

std::optional<NUQAttributeInfos> NUQKnowledgeType::FindBy(NUQUnicodeString NUQAttributeInfos::*key,
                                                          std::string_view value) const {
  for (const NUQAttributeInfos& attribute : List()) {
    if (attribute.*key == value) return attribute;
  }
  return std::nullopt;
}

NUQ_DEFINE_PLAIN(NUQKnowledgeType, "NUQNull");
NUQ_BIND_TIE(NUQIAttributesDescription, NUQKnowledgeType);
