/*
 * Implements parameters that hold their value in memory, and gives out the process-wide factory
 * and dictionary. A parameter holds a scalar, an object or a list, and the three Valuate methods
 * replace whichever was there through Hold.
 */
#include "NUQHyxGlobalFunctions.h"

#include <variant>

#include "NUQImmortal.h"

namespace {

class VolatileParameter final : public NUQIHyxParm {
 public:
  VolatileParameter(NUQIType_var type, std::string_view name) : type_(std::move(type)), name_(name) {}

  NUQIType_var Type() const override { return type_; }
  const NUQOmxAny& Content() const override { return scalar_; }
  // Points into the parameter itself, and is null unless a list is held; a later Valuate call
  // makes an earlier pointer unusable.
  const NUQListValNUQIValue_var* AsList() const override { return std::get_if<NUQListValNUQIValue_var>(&compound_); }
  NUQBaseUnknown_var AsObject() const override {
    const auto* object = std::get_if<NUQBaseUnknown_var>(&compound_);
    return object ? *object : nullptr;
  }

  const NUQUnicodeString& Name() const override { return name_; }
  void Rename(std::string_view name) override { name_ = name; }

  // The parameter serves as its own value, and null means unset. An empty list still counts as
  // set, because the variant's index is then 2, not 0.
  NUQIValue_var Value() const override { return scalar_.IsNone() && compound_.index() == 0 ? nullptr : this; }
  void Valuate(NUQOmxAny scalar) override { Hold(std::move(scalar), {}); }
  void ValuateObject(NUQBaseUnknown_var object) override { Hold({}, std::move(object)); }
  void ValuateList(NUQListValNUQIValue_var values) override { Hold({}, std::move(values)); }

 private:
  using Compound = std::variant<std::monostate, NUQBaseUnknown_var, NUQListValNUQIValue_var>;

  // Both members are written together, so that a value of one kind clears the other: after
  // ValuateList and then Valuate, AsList gives null.
  void Hold(NUQOmxAny scalar, Compound compound) {
    scalar_ = std::move(scalar);
    compound_ = std::move(compound);
  }

  NUQIType_var type_;
  NUQUnicodeString name_;
  NUQOmxAny scalar_;
  Compound compound_;
};

class VolatileFactory final : public NUQIHyxParmFactory {
 public:
  NUQIHyxParm_var CreateParameter(const NUQIType_var& type, std::string_view name) const override {
    // A parameter needs a type; without one the caller gets null.
    return type ? NUQIHyxParm_var::Adopt(new VolatileParameter(type, name)) : nullptr;
  }
};

}  // namespace

NUQIHyxParmFactory* NUQHyxGlobalFunctions::GetVolatileFactory() { return &NUQImmortal<VolatileFactory>(); }

NUQParmDictionary* NUQHyxGlobalFunctions::GetParmDictionary() { return &NUQImmortal<NUQParmDictionary>(); }
