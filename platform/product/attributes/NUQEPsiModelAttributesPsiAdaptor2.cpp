#include "NUQEPsiModelAttributesPsiAdaptor2.h"

#include "NUQEntity.h"
#include "NUQEntityValues.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMCommonPrivateEventServices.h"

namespace {

using Adaptor = NUQEPsiModelAttributesPsiAdaptor2;
using Kind = NUQOmxAny::Kind;

NUQPLMClientCoreAttrMgr AttributesOf(const NUQBaseUnknown* object) { return {object, uDefaultKey}; }

template <class T>
NUQOmxAny Boxed(const NUQList<T>& values) {
  return NUQOmxAny::CreateList({values.begin(), values.end()});
}

template <class T>
NUQList<T> Unboxed(const NUQOmxAny::List& values) {
  NUQList<T> unboxed;
  for (const NUQOmxAny& value : values) unboxed.Append(*value.As<T>());
  return unboxed;
}

template <class T>
HRESULT AppendValues(const NUQBaseUnknown* object, std::string_view name, NUQList<T>& values) {
  const NUQEntity* entity = NUQEntity::From(object);
  if (!entity) return E_FAIL;
  const NUQPLMAttribute* attribute = entity->GetType().FindAttribute(name);
  if (!attribute || !attribute->isMultiValued || attribute->kind != NUQOmxAny(T{}).GetKind()) return E_INVALIDARG;

  if (const NUQOmxAny::List* stored = entity->Elements(*attribute)) {
    for (const NUQOmxAny& value : *stored) values.Append(*value.As<T>());
  }
  return S_OK;
}

}  // namespace

HRESULT Adaptor::Write(std::string_view name, NUQOmxAny value) {
  return Announced(AttributesOf(this).Set(name, std::move(value)));
}

HRESULT Adaptor::SetStringSva(std::string_view name, const NUQUnicodeString& value) {
  return Announced(AttributesOf(this).SetString(name, value));
}
HRESULT Adaptor::SetBooleanSva(std::string_view name, bool value) { return Write(name, value); }
HRESULT Adaptor::SetDoubleSva(std::string_view name, double value) { return Write(name, value); }
HRESULT Adaptor::SetIntegerSva(std::string_view name, int value) { return Write(name, value); }
HRESULT Adaptor::SetDateSva(std::string_view name, const NUQTime& value) { return Write(name, value); }

HRESULT Adaptor::GetStringSva(std::string_view name, NUQUnicodeString& value) const {
  return AttributesOf(this).Get(name, value);
}
HRESULT Adaptor::GetBooleanSva(std::string_view name, bool& value) const { return AttributesOf(this).Get(name, value); }
HRESULT Adaptor::GetDoubleSva(std::string_view name, double& value) const {
  return AttributesOf(this).Get(name, value);
}
HRESULT Adaptor::GetIntegerSva(std::string_view name, int& value) const { return AttributesOf(this).Get(name, value); }
HRESULT Adaptor::GetDateSva(std::string_view name, NUQTime& value) const { return AttributesOf(this).Get(name, value); }

HRESULT Adaptor::SetStringMva(std::string_view name, const NUQListValNUQUnicodeString& values) {
  return Write(name, Boxed(values));
}
HRESULT Adaptor::SetBooleanMva(std::string_view name, const NUQListValNUQBoolean& values) {
  return Write(name, Boxed(values));
}
HRESULT Adaptor::SetDoubleMva(std::string_view name, const NUQRawColldouble& values) {
  return Write(name, Boxed(values));
}
HRESULT Adaptor::SetIntegerMva(std::string_view name, const NUQRawCollint& values) {
  return Write(name, Boxed(values));
}

HRESULT Adaptor::GetStringMva(std::string_view name, NUQListValNUQUnicodeString& values) const {
  return AppendValues(this, name, values);
}
HRESULT Adaptor::GetBooleanMva(std::string_view name, NUQListValNUQBoolean& values) const {
  return AppendValues(this, name, values);
}
HRESULT Adaptor::GetDoubleMva(std::string_view name, NUQRawColldouble& values) const {
  return AppendValues(this, name, values);
}
HRESULT Adaptor::GetIntegerMva(std::string_view name, NUQRawCollint& values) const {
  return AppendValues(this, name, values);
}

HRESULT Adaptor::SetDateMva(std::string_view name, const NUQTime& value, int position) {
  NUQList<NUQTime> dates;
  NUQ_RETURN_IF_FAILED(AppendValues(this, name, dates));
  if (position < 1 || position > dates.Size() + 1) return E_INVALIDARG;
  if (position <= dates.Size()) dates.RemovePosition(position);
  dates.InsertAt(position, value);
  return Write(name, Boxed(dates));
}

HRESULT Adaptor::GetDateMva(std::string_view name, NUQTime& value, int position) const {
  return NUQPLMClientCoreAttrCollection(AttributesOf(this), name).Get(position, value);
}

HRESULT Adaptor::InitialSetValue(std::string_view name, const NUQIValue* value) {
  const NUQEntity* entity = NUQEntity::From(this);
  if (!entity) return E_FAIL;
  const NUQPLMAttribute* attribute = entity->GetType().FindAttribute(name);
  if (!attribute || !value) return E_INVALIDARG;

  const NUQOmxAny stored = NUQEntityValues::ToStored(*attribute, *value);
  const auto* list = stored.As<NUQOmxAny::List>();
  return list ? WriteListThroughSetter(*attribute, *list) : WriteThroughSetter(name, stored);
}

HRESULT Adaptor::WriteThroughSetter(std::string_view name, const NUQOmxAny& value) {
  if (const auto* text = value.As<NUQUnicodeString>()) return SetStringSva(name, *text);
  if (const auto* flag = value.As<bool>()) return SetBooleanSva(name, *flag);
  if (const auto* real = value.As<double>()) return SetDoubleSva(name, *real);
  if (const auto* integer = value.As<int>()) return SetIntegerSva(name, *integer);
  if (const auto* date = value.As<NUQTime>()) return SetDateSva(name, *date);
  return E_INVALIDARG;
}

HRESULT Adaptor::WriteListThroughSetter(const NUQPLMAttribute& attribute, const NUQOmxAny::List& values) {
  const auto suits = [&](const NUQOmxAny& value) { return value.GetKind() == attribute.kind; };
  if (!std::all_of(values.begin(), values.end(), suits)) return E_INVALIDARG;

  switch (attribute.kind) {
    case Kind::String:
      return SetStringMva(attribute.name, Unboxed<NUQUnicodeString>(values));
    case Kind::Boolean:
      return SetBooleanMva(attribute.name, Unboxed<bool>(values));
    case Kind::Double:
      return SetDoubleMva(attribute.name, Unboxed<double>(values));
    case Kind::Integer:
      return SetIntegerMva(attribute.name, Unboxed<int>(values));
    default:
      // No setter takes a whole list of dates.
      return Write(attribute.name, NUQOmxAny::CreateList(values));
  }
}

HRESULT Adaptor::Unset(std::string_view name, bool notify) {
  const HRESULT result = AttributesOf(this).Unset(name);
  return notify ? Announced(result) : result;
}

HRESULT Adaptor::Reset(std::string_view name, bool notify) {
  const HRESULT result = AttributesOf(this).Reset(name);
  return notify ? Announced(result) : result;
}

HRESULT Adaptor::IsValuated(std::string_view name) const { return AttributesOf(this).IsValuated(name); }

HRESULT Adaptor::LogModifyAttrEvent() {
  return NUQPLMCommonPrivateEventServices(kProductEventChannel)
      .LogPLMEvent(this, NUQPLMModelerEventActionType::ModifyAttributes);
}
