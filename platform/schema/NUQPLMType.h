#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <vector>

#include "NUQMetaClass.h"
#include "NUQNameTable.h"
#include "NUQOmxAny.h"
#include "NUQPLMCoreType.h"

class NUQIType;

/// An attribute of a type. Its texts must last as long as the process.
struct NUQPLMAttribute {
  std::string_view name;
  /// The kind of the value, or of each value of a multi-valued attribute.
  NUQOmxAny::Kind kind = NUQOmxAny::Kind::String;
  bool isMultiValued = false;
  /// False for a controlled attribute, which knowledge cannot write. The attribute layer can.
  bool isWritable = true;
  /// Part of what identifies an entity to people.
  bool isIdentifying = false;
  /// A flag that is only ever raised: writing false unsets it.
  bool isUnsetWhenFalse = false;
  /// In characters; a longer string is refused. 0 for no limit.
  int maxLength = 0;
  /// The magnitude or enumeration of its knowledge values, when they are not plain.
  std::string_view valueType;
  /// What a new entity holds; by default the attribute starts unset.
  NUQOmxAny initialValue;
};

/// What is said of a type when it is declared. Its texts must last as long as the process.
struct NUQPLMTypeDeclaration {
  std::string_view name;
  /// The type whose core type, attributes and properties it inherits.
  std::string_view base;
  /// Needed only without a base.
  NUQPLMCoreType coreType = NUQPLMCoreType::BusinessObject;
  /// Whether a subtype gets the late type "PCCMem" + name, derived from its base's, instead of sharing its base's.
  bool hasOwnLateType = false;
  std::vector<NUQPLMAttribute> attributes;
  /// The attribute that carries an entity's logical name, when it is not the base's.
  std::string_view logicalNameAttribute;
  std::vector<std::pair<std::string_view, std::string_view>> properties;
};

/// An entity, extension or relation type. Types belong to the process and never change.
class NUQPLMType {
 public:
  /// Declares a type, or gives the one that has this name already. Its base must be declared.
  static const NUQPLMType& Declare(const NUQPLMTypeDeclaration& declaration);
  static const NUQPLMType* Find(std::string_view name);

  NUQPLMType(const NUQPLMType&) = delete;
  NUQPLMType& operator=(const NUQPLMType&) = delete;

  std::string_view Name() const { return name_; }
  const NUQPLMType* Base() const { return base_; }
  NUQPLMCoreType CoreType() const { return coreType_; }
  NUQMetaClass* LateType() const { return lateType_; }
  /// Whether it is the type, or derives from it.
  bool IsKindOf(const NUQPLMType& type) const;
  bool IsKindOf(std::string_view name) const;

  /// The inherited attributes, then its own.
  std::span<const NUQPLMAttribute> Attributes() const { return attributes_; }
  const NUQPLMAttribute* FindAttribute(std::string_view name) const;
  /// Those of `Attributes` that have an initial value other than a flag's, in their order. A new entity holds these,
  /// and the flags of `InitialFlagBits`.
  std::span<const NUQPLMAttribute* const> InitialValues() const { return initialValues_; }
  /// The words that an entity keeps before its values: a presence bit for each of `Attributes`, in their order, then
  /// one more for each, that of a flag holding its value; as few words as both take. Of a new entity, where each flag
  /// with an initial value is set to it and nothing else is set.
  std::span<const std::uint64_t> InitialFlagBits() const { return initialFlagBits_; }
  /// Where an entity keeps one of `Attributes`.
  std::size_t SlotOf(const NUQPLMAttribute& attribute) const { return &attribute - attributes_.data(); }
  /// Where an entity keeps the value of one of `Attributes`, in 8-byte words from the first: a single string takes
  /// two, a single flag or an attribute of no kind none, any other one.
  std::size_t WordOf(const NUQPLMAttribute& attribute) const { return wordOf_[SlotOf(attribute)]; }
  /// The 8-byte words of an attribute's value: as `WordOf` counts them.
  static std::size_t WordsOf(const NUQPLMAttribute& attribute) {
    using enum NUQOmxAny::Kind;
    if (attribute.isMultiValued) return 1;
    return attribute.kind == String ? 2 : attribute.kind == Boolean || attribute.kind == None ? 0 : 1;
  }
  /// The 8-byte words that the values of an entity of the type take.
  std::size_t ValueWords() const { return valueWords_; }
  /// The date of the last write, when the type keeps one.
  const NUQPLMAttribute* ModifiedAttribute() const { return modified_; }
  /// "PLM_ExternalID", when the type has it.
  const NUQPLMAttribute* NameAttribute() const { return nameAttribute_; }
  /// Whether the children of a father are found by the values of the attribute of this name.
  static bool IsNamingAttribute(std::string_view name);
  /// Whether one of `Attributes` holds one text and `IsNamingAttribute`: at most two do.
  bool IsNaming(const NUQPLMAttribute& attribute) const {
    return &attribute == namingAttributes_[0] || &attribute == namingAttributes_[1];
  }
  /// "V_Scale", when the type has it.
  const NUQPLMAttribute* ScaleAttribute() const { return scaleAttribute_; }
  /// "V_isTerminal", when the type has it.
  const NUQPLMAttribute* TerminalAttribute() const { return terminalAttribute_; }
  /// The twelve coefficients of a position, one after the other, when the type has them all in that order; else empty.
  std::span<const NUQPLMAttribute> PositionAttributes() const { return position_; }
  /// Where an entity of the type keeps `PositionAttributes`, in 8-byte words from the first of its presence bits: the
  /// word of their presence bits, those bits, and the first of their values. No bits when the type has no position or
  /// its bits lie in two words.
  struct PositionWords {
    std::size_t presenceWord = 0;
    std::uint64_t presence = 0;
    std::size_t firstValue = 0;
  };
  const PositionWords& PositionLayout() const { return positionWords_; }
  /// The single-valued real attributes of these names, when they follow each other in this order; else empty. It costs
  /// one look-up by name, whatever their number.
  std::span<const NUQPLMAttribute> FindReals(std::span<const std::string_view> names) const;
  std::string_view LogicalNameAttribute() const { return logicalNameAttribute_; }

  /// The value that the type or its nearest base gives a property.
  std::optional<std::string_view> FindProperty(std::string_view name) const;

  /// The knowledge type of this one, once the knowledge layer has made it; that layer owns it.
  NUQIType* KnowledgeType() const { return knowledgeType_.load(std::memory_order_acquire); }
  void SetKnowledgeType(NUQIType* type) const { knowledgeType_.store(type, std::memory_order_release); }
  /// Whether the knowledge layer has found the type of one of `Attributes`' values, which is then found for good.
  bool HasFoundValueType(const NUQPLMAttribute& attribute) const {
    return foundValueTypes_[SlotOf(attribute)].load(std::memory_order_relaxed);
  }
  void NoteFoundValueType(const NUQPLMAttribute& attribute) const {
    foundValueTypes_[SlotOf(attribute)].store(true, std::memory_order_relaxed);
  }

 private:
  NUQPLMType(const NUQPLMTypeDeclaration& declaration, const NUQPLMType* base);

  std::string_view name_;
  const NUQPLMType* base_;
  NUQPLMCoreType coreType_;
  NUQMetaClass* lateType_;
  std::vector<NUQPLMAttribute> attributes_;
  std::vector<const NUQPLMAttribute*> initialValues_;
  std::vector<std::uint64_t> initialFlagBits_;
  NUQNameTable<const NUQPLMAttribute> attributesByName_;
  std::vector<std::uint32_t> wordOf_;
  std::size_t valueWords_ = 0;
  const NUQPLMAttribute* modified_ = nullptr;
  const NUQPLMAttribute* nameAttribute_ = nullptr;
  std::array<const NUQPLMAttribute*, 2> namingAttributes_{};
  std::size_t namingCount_ = 0;
  const NUQPLMAttribute* scaleAttribute_ = nullptr;
  const NUQPLMAttribute* terminalAttribute_ = nullptr;
  std::span<const NUQPLMAttribute> position_;
  PositionWords positionWords_;
  std::string_view logicalNameAttribute_;
  std::vector<std::pair<std::string_view, std::string_view>> properties_;
  mutable std::atomic<NUQIType*> knowledgeType_ = nullptr;
  mutable std::vector<std::atomic<bool>> foundValueTypes_;
};

/// The names under which identification and the adaptors know a type.
using NUQIAdpType = const NUQPLMType;
using NUQPLMTypeDescriptor = const NUQPLMType;
