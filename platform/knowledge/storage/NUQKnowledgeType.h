#pragma once

#include "NUQITypeDictionary.h"

/// The one implementation of knowledge types.
class NUQKnowledgeType final : public NUQIType {
  NUQ_DECLARE_CLASS;

 public:
  /// The knowledge type of a type of the schema, without a reference; null for none.
  static NUQKnowledgeType* Of(const NUQPLMType* type);
  /// The type of an attribute's value, or of each of its values.
  static NUQIType_var OfElements(const NUQPLMAttribute& attribute);
  static NUQAttributeInfos Describe(const NUQPLMAttribute& attribute);

  explicit NUQKnowledgeType(NUQTypeDefinition definition, const NUQPLMType* plmType = nullptr)
      : definition_(std::move(definition)), plmType_(plmType) {}

  const NUQUnicodeString& Name() const override { return definition_.name; }
  const NUQUnicodeString& NlsName() const override { return definition_.nlsName; }
  NUQIType* FatherType() const override { return definition_.father.Get(); }
  NUQIAdpType* PLMType() const override { return plmType_; }
  const NUQListValNUQUnicodeString& Enumerators() const override { return definition_.enumerators; }
  const NUQTypeDefinition& Definition() const { return definition_; }

  NUQListValNUQAttributeInfos List() const;
  std::optional<NUQAttributeInfos> FindByName(std::string_view name) const;
  std::optional<NUQAttributeInfos> FindByNLSName(std::string_view nlsName) const;

 private:
  std::optional<NUQAttributeInfos> FindBy(NUQUnicodeString NUQAttributeInfos::*key, std::string_view value) const;

  NUQTypeDefinition definition_;
  const NUQPLMType* plmType_;
};
