#pragma once

#include <optional>

#include "NUQIType.h"
#include "NUQTie.h"

/// Describes an attribute to the knowledge language.
struct NUQAttributeInfos {
  const NUQUnicodeString& Name() const { return name; }
  bool IsWritable() const { return isWritable; }
  /// In characters; 0 for no limit.
  int GetMaxLength() const { return maxLength; }

  NUQUnicodeString name;
  NUQUnicodeString nlsName;
  NUQIType_var type;
  bool isWritable = false;
  int maxLength = 0;
  /// For a computed attribute, the name of the component that gives its value.
  NUQString access;
};

using NUQListValNUQAttributeInfos = NUQList<NUQAttributeInfos>;

/// The attributes of a knowledge type or object, inherited ones first.
class NUQIAttributesDescription : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIAttributesDescription);

 public:
  virtual NUQListValNUQAttributeInfos List() const = 0;
  virtual std::optional<NUQAttributeInfos> FindByName(std::string_view name) const = 0;
  virtual std::optional<NUQAttributeInfos> FindByNLSName(std::string_view nlsName) const = 0;
};

using NUQIAttributesDescription_var = NUQHandle<NUQIAttributesDescription>;

template <class Implementation>
class TIENUQIAttributesDescription : public NUQTie<NUQIAttributesDescription, Implementation> {
 public:
  NUQListValNUQAttributeInfos List() const override { return this->Target().List(); }
  std::optional<NUQAttributeInfos> FindByName(std::string_view name) const override {
    return this->Target().FindByName(name);
  }
  std::optional<NUQAttributeInfos> FindByNLSName(std::string_view nlsName) const override {
    return this->Target().FindByNLSName(nlsName);
  }
};
