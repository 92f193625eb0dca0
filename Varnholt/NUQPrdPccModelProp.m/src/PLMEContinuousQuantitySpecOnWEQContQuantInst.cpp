#include "NUQHyxGlobalFunctions.h"
#include "NUQIInstance.h"
#include "NUQIInstanceExtension.h"
#include "NUQIPLMClientCoreExtension.h"
#include "NUQIPrdContinuousQuantityInternalSpec.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQParmDictionary.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdQuantityAttributes.h"
#include "NUQRegistration.h"
#include "NUQScopeGuard.h"
#include "PLMIContinuousQuantityServices.h"

namespace {

using Kind = NUQQuantityKind;

/// Null for a kind that is no number.
const NUQPrdQuantityAttribute* FindNumericAttribute(Kind kind) {
  for (const NUQPrdQuantityAttribute& attribute : kQuantityAttributes) {
    if (attribute.kind == kind && !attribute.magnitude.empty()) return &attribute;
  }
  return nullptr;
}

/// Empty for a kind that is no number.
std::string_view AttributeNameOfKind(Kind kind) {
  const NUQPrdQuantityAttribute* attribute = FindNumericAttribute(kind);
  return attribute ? attribute->name : std::string_view();
}

NUQIValue_var Dimension(std::string_view magnitude, double number) {
  const NUQIHyxParmFactory* factory = NUQHyxGlobalFunctions::GetVolatileFactory();
  return factory ? factory->CreateDimension(NUQParmDictionary::FindMagnitude(magnitude), {}, number) : nullptr;
}

bool IsNumber(const NUQIValue& value) { return value.Content().As<double>() || value.Content().As<int>(); }

bool Admits(const PLMIContinuousQuantityServices& reference, Kind kind) {
  PLMIContinuousQuantityServices::ContinuousMagnitude magnitude{};
  if (reference.GetMagnitudeType(magnitude) == S_OK) return static_cast<int>(kind) == static_cast<int>(magnitude) + 1;
  return kind == Kind::Length || kind == Kind::Area || kind == Kind::AsRequired;
}

}  // namespace

class PLMEContinuousQuantitySpecOnWEQContQuantInst final : public NUQIPrdContinuousQuantitySpec {
  NUQ_DECLARE_CLASS;

 public:
  Kind GetQuantityKind() const override {
    const NUQIPsiModelAttributes_var attributes = this;
    if (!IsQuantityValuationConsistent()) return Kind::None;
    for (const NUQPrdQuantityAttribute& attribute : kQuantityAttributes) {
      if (attributes->IsValuated(attribute.name) == S_OK) return attribute.kind;
    }
    return Kind::None;
  }

  HRESULT GetQuantity(Kind kind, double& quantity) const override {
    NUQIValue_var value;
    const HRESULT result = GetQuantityValue(kind, value.Out());
    if (value) quantity = value->AsReal();
    return result;
  }

  HRESULT GetQuantityValue(Kind kind, NUQIValue*& quantity) const override {
    const NUQIInstance_var view = this;
    if (!IsKindApplicable(kind) || !view) return E_FAIL;
    const std::string_view name = AttributeNameOfKind(kind);
    if (name.empty()) return E_INVALIDARG;
    if (NUQIPsiModelAttributes_var(this)->IsValuated(name) == S_OK) quantity = view->GetValue(name).Detach();
    return quantity ? S_OK : S_FALSE;
  }

  HRESULT SetQuantity(Kind kind, double quantity) override {
    const NUQPrdQuantityAttribute* attribute = FindNumericAttribute(kind);
    const NUQIValue_var value = attribute ? Dimension(attribute->magnitude, quantity) : nullptr;
    return value ? SetQuantityValue(kind, value.Get()) : E_FAIL;
  }

  HRESULT SetQuantityValue(Kind kind, NUQIValue* quantity) override {
    const NUQIInstance_var view = this;
    if (!IsKindApplicable(kind) || !view) return E_FAIL;
    const std::string_view name = AttributeNameOfKind(kind);
    if (name.empty()) return E_INVALIDARG;

    // The view asks CheckValuation back.
    const auto permission = NUQSetForScope(isWritingQuantity_, true);
    return view->SetValue(name, quantity);
  }

  HRESULT GetAsRequired(bool& isAsRequired) const override {
    if (!IsKindApplicable(Kind::AsRequired)) return E_FAIL;
    const NUQIPsiModelAttributes_var attributes = this;
    const HRESULT valuated = attributes->IsValuated(NUQAttr::kQuantityAsRequired);
    return valuated == S_OK ? attributes->GetBooleanSva(NUQAttr::kQuantityAsRequired, isAsRequired) : valuated;
  }

  HRESULT SetAsRequired() override { return WriteAsRequired(true); }
  HRESULT ClearAsRequired() override { return WriteAsRequired(false); }

  bool HasMassCenter() const override { return GetMassCenterExtension() != nullptr; }

  HRESULT GetMassCenter(Point& center) const override {
    NUQIValue_var x;
    NUQIValue_var y;
    NUQIValue_var z;
    NUQ_RETURN_IF_FAILED(GetMassCenterValues(x.Out(), y.Out(), z.Out()));
    center = {x->AsReal(), y->AsReal(), z->AsReal()};
    return S_OK;
  }

  HRESULT GetMassCenterValues(NUQIValue*& x, NUQIValue*& y, NUQIValue*& z) const override {
    const NUQIInstanceExtension_var extension = GetMassCenterExtension();
    const NUQIPsiModelAttributes_var attributes = extension;
    if (!attributes || attributes->IsValuated(NUQAttr::kMassCenter) != S_OK) return E_FAIL;

    const NUQIValue_var center = extension->GetValue(NUQAttr::kMassCenter);
    if (!center || !center->AsList() || center->AsList()->Size() != 3) return E_FAIL;
    NUQListValNUQIValue_var coordinates = *center->AsList();
    x = coordinates[1].Detach();
    y = coordinates[2].Detach();
    z = coordinates[3].Detach();
    return x && y && z ? S_OK : E_FAIL;
  }

  HRESULT SetMassCenter(const Point& center) override {
    const NUQIValue_var x = Dimension(NUQTypeName::kLength, center[0]);
    const NUQIValue_var y = Dimension(NUQTypeName::kLength, center[1]);
    const NUQIValue_var z = Dimension(NUQTypeName::kLength, center[2]);
    return x && y && z ? SetMassCenterValues(x.Get(), y.Get(), z.Get()) : E_FAIL;
  }

  HRESULT SetMassCenterValues(NUQIValue* x, NUQIValue* y, NUQIValue* z) override {
    if (!x || !y || !z) return E_INVALIDARG;
    const NUQIInstanceExtension_var extension = GetOrCreateMassCenterExtension();
    const NUQIHyxParmFactory* factory = NUQHyxGlobalFunctions::GetVolatileFactory();
    if (!extension || !factory) return E_FAIL;
    return extension->SetValue(NUQAttr::kMassCenter, factory->CreateList(NUQAttr::kMassCenter, {x, y, z}));
  }

  HRESULT CheckValuation(const NUQUnicodeString& attribute, const NUQIValue_var& value) const {
    if (!value) return E_FAIL;
    if (!IsQuantityAttribute(attribute)) return S_OK;
    if (!isWritingQuantity_) return E_FAIL;
    if (attribute == NUQAttr::kQuantityAsRequired) return S_OK;
    return !IsNumber(*value) || value->AsReal() < 0.0 ? E_FAIL : S_OK;
  }

 private:
  bool IsQuantityValuationConsistent() const {
    const NUQIPsiModelAttributes_var attributes = this;
    const auto isValuated = [&](const NUQPrdQuantityAttribute& each) {
      return attributes->IsValuated(each.name) == S_OK;
    };
    return attributes && std::count_if(kQuantityAttributes.begin(), kQuantityAttributes.end(), isValuated) <= 1;
  }

  /// True implies that the instance has model attributes.
  bool IsKindApplicable(Kind kind) const {
    const NUQIPsiModelAttributes_var attributes = this;
    if (!attributes) return false;
    for (const NUQPrdQuantityAttribute& other : kQuantityAttributes) {
      if (other.kind != kind && attributes->IsValuated(other.name) == S_OK) return false;
    }

    const PLMIContinuousQuantityServices_var services = ReferenceOf(this);
    return services && Admits(*services, kind);
  }

  HRESULT WriteAsRequired(bool isAsRequired) {
    if (!IsKindApplicable(Kind::AsRequired)) return E_FAIL;
    return NUQIPsiModelAttributes_var(this)->SetBooleanSva(NUQAttr::kQuantityAsRequired, isAsRequired);
  }

  NUQIPLMClientCoreExtension_var GetMassCenterExtension() const {
    NUQBaseUnknown_var extension;
    // An absent extension leaves the handle null, which the callers test.
    std::ignore = NUQPLMBaseExtensionsServices::GetExtensionByName(this, NUQTypeName::kMassCenterExtension, extension);
    return extension;
  }

  NUQIPLMClientCoreExtension_var GetOrCreateMassCenterExtension() {
    NUQBaseUnknown_var extension;
    // An extension that cannot be made leaves the handle null, which the callers test.
    std::ignore =
        NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(this, NUQTypeName::kMassCenterExtension, extension);
    return extension;
  }

  bool isWritingQuantity_ = false;
};
NUQ_DEFINE_EXTENSION(PLMEContinuousQuantitySpecOnWEQContQuantInst, ClassKind::Stateful,
                     NUQLateType::kContinuousQuantityInstance);
NUQ_BIND_BOA(NUQIPrdContinuousQuantitySpec, PLMEContinuousQuantitySpecOnWEQContQuantInst);
NUQ_BIND_TIE(NUQIPrdContinuousQuantityInternalSpec, PLMEContinuousQuantitySpecOnWEQContQuantInst);
