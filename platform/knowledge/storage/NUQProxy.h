#pragma once

#include "NUQIInstance.h"

/// Holds the attribute values of an entity that does not exist yet. It accepts controlled attributes too.
class NUQProxy final : public NUQIInstance {
  NUQ_DECLARE_CLASS;

 public:
  /// `type` is that of an entity.
  explicit NUQProxy(NUQIType_var type) : type_(std::move(type)) {}

  NUQIType_var Type() const override { return type_; }
  NUQBaseUnknown_var GetOwner() const override { return nullptr; }
  NUQIValue_var GetValue(std::string_view name) const override;
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override;
  HRESULT InitializeValue(std::string_view name, const NUQIValue_var& value) override { return SetValue(name, value); }
  NUQSubscription AddInstanceListener(NUQInstanceListener listener) override;
  void AdviseSpecificEvent(const NUQIHyxSignature& event, const NUQListValNUQBaseUnknown_var& arguments) override;

  NUQListValNUQUnicodeString ListModifiedAttributes() const;

 private:
  NUQIHyxParm_var Find(std::string_view name) const;

  NUQIType_var type_;
  NUQListValNUQIHyxParm_var values_;
  NUQSignal<const NUQIHyxSignature&, const NUQListValNUQBaseUnknown_var&> events_;
};
