#include "PLMEPsiModelAttributesOnInstExtAdaptor.h"

#include "NUQIPLMClientCoreExtension.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMPrivateEventServices.h"

namespace {

using Adaptor = PLMEPsiModelAttributesOnInstExtAdaptor;
using Manager = NUQPLMClientCoreAttrMgr;
using Collection = NUQPLMClientCoreAttrCollection;

/// 0 when it cannot be read.
int SizeOf(const Collection& collection) {
  int size = 0;
  // A collection that cannot tell its size counts as empty.
  std::ignore = collection.GetSize(size);
  return size;
}

HRESULT RemoveRange(Collection& collection, int first, int last) {
  for (int position = last; position >= first; --position) NUQ_RETURN_IF_FAILED(collection.Remove(position));
  return S_OK;
}

/// The new values go in before the old ones leave, so that a value that is refused costs none of the old.
template <class T>
HRESULT ReplaceAll(Collection& collection, const NUQList<T>& values) {
  int oldSize = 0;
  NUQ_RETURN_IF_FAILED(collection.GetSize(oldSize));
  if (values.IsEmpty()) return E_FAIL;

  for (int position = 1; position <= values.Size(); ++position) {
    if (const HRESULT result = collection.Append(values[position]); FAILED(result)) {
      // The append's failure is the answer; taking back what went before only tidies up.
      std::ignore = RemoveRange(collection, oldSize + 1, oldSize + position - 1);
      return result;
    }
  }
  return RemoveRange(collection, 1, oldSize);
}

}  // namespace

Adaptor::PLMEPsiModelAttributesOnInstExtAdaptor() = default;
PLMEPsiModelAttributesOnInstExtAdaptor::~PLMEPsiModelAttributesOnInstExtAdaptor() = default;

template <class Operation>
HRESULT Adaptor::WithManager(std::string_view name, Operation operation) const {
  if (name.empty()) return E_INVALIDARG;
  const NUQIPLMClientCoreExtension_var extension = this;
  if (!extension) return E_FAIL;
  Manager manager(extension.Get(), GetModelerKey());
  return operation(manager);
}

template <class Operation>
HRESULT Adaptor::WithCollection(std::string_view name, Operation operation) const {
  return WithManager(name, [&](const Manager& manager) {
    Collection collection(manager, name);
    return operation(collection);
  });
}

HRESULT Adaptor::SetOne(std::string_view name, const NUQOmxAny& value) {
  return Announced(WithManager(name, [&](Manager& manager) { return manager.Set(name, value); }));
}

template <class T>
HRESULT Adaptor::GetOne(std::string_view name, T& value) const {
  return WithManager(name, [&](const Manager& manager) { return manager.Get(name, value); });
}

template <class T>
HRESULT Adaptor::SetAll(std::string_view name, const NUQList<T>& values) {
  return Announced(WithCollection(name, [&](Collection& collection) { return ReplaceAll(collection, values); }));
}

template <class T>
HRESULT Adaptor::GetAll(std::string_view name, NUQList<T>& values) const {
  return WithCollection(name, [&](const Collection& collection) {
    const int size = SizeOf(collection);
    for (int position = 1; position <= size; ++position) {
      T value{};
      NUQ_RETURN_IF_FAILED(collection.Get(position, value));
      values.Append(std::move(value));
    }
    return size < 1 ? E_FAIL : S_OK;
  });
}

HRESULT Adaptor::SetStringSva(std::string_view name, const NUQUnicodeString& value) { return SetOne(name, value); }
HRESULT Adaptor::SetBooleanSva(std::string_view name, bool value) { return SetOne(name, value); }
HRESULT Adaptor::SetDoubleSva(std::string_view name, double value) { return SetOne(name, value); }
HRESULT Adaptor::SetIntegerSva(std::string_view name, int value) { return SetOne(name, value); }
HRESULT Adaptor::SetDateSva(std::string_view name, const NUQTime& value) { return SetOne(name, value); }

HRESULT Adaptor::GetStringSva(std::string_view name, NUQUnicodeString& value) const { return GetOne(name, value); }
HRESULT Adaptor::GetBooleanSva(std::string_view name, bool& value) const { return GetOne(name, value); }
HRESULT Adaptor::GetDoubleSva(std::string_view name, double& value) const { return GetOne(name, value); }
HRESULT Adaptor::GetIntegerSva(std::string_view name, int& value) const { return GetOne(name, value); }
HRESULT Adaptor::GetDateSva(std::string_view name, NUQTime& value) const { return GetOne(name, value); }

HRESULT Adaptor::SetStringMva(std::string_view name, const NUQListValNUQUnicodeString& values) {
  return SetAll(name, values);
}
HRESULT Adaptor::SetBooleanMva(std::string_view name, const NUQListValNUQBoolean& values) {
  return SetAll(name, values);
}
HRESULT Adaptor::SetDoubleMva(std::string_view name, const NUQRawColldouble& values) { return SetAll(name, values); }
HRESULT Adaptor::SetIntegerMva(std::string_view name, const NUQRawCollint& values) { return SetAll(name, values); }

HRESULT Adaptor::GetStringMva(std::string_view name, NUQListValNUQUnicodeString& values) const {
  return GetAll(name, values);
}
HRESULT Adaptor::GetBooleanMva(std::string_view name, NUQListValNUQBoolean& values) const {
  return GetAll(name, values);
}
HRESULT Adaptor::GetDoubleMva(std::string_view name, NUQRawColldouble& values) const { return GetAll(name, values); }
HRESULT Adaptor::GetIntegerMva(std::string_view name, NUQRawCollint& values) const { return GetAll(name, values); }

HRESULT Adaptor::SetDateMva(std::string_view name, const NUQTime& value, int position) {
  return Announced(WithCollection(name, [&](Collection& collection) {
    NUQ_RETURN_IF_FAILED(collection.InsertDate(position, value));
    return SizeOf(collection) > position ? collection.Remove(position + 1) : S_OK;
  }));
}

HRESULT Adaptor::GetDateMva(std::string_view name, NUQTime& value, int position) const {
  return WithCollection(name, [&](const Collection& collection) {
    return position > SizeOf(collection) ? E_FAIL : collection.GetDate(position, value);
  });
}

HRESULT Adaptor::Unset(std::string_view name, bool notify) {
  const HRESULT result = WithManager(name, [&](Manager& manager) { return manager.Unset(name); });
  return notify && result == S_OK ? Announced(result) : result;
}

HRESULT Adaptor::Reset(std::string_view name, bool notify) {
  const HRESULT result = WithManager(name, [&](Manager& manager) { return manager.Reset(name); });
  return notify && result == S_OK ? Announced(result) : result;
}

HRESULT Adaptor::IsValuated(std::string_view name) const {
  return WithManager(name, [&](const Manager& manager) { return manager.IsValuated(name); });
}

HRESULT Adaptor::LogModifyAttrEvent() {
  const NUQIPLMClientCoreExtension_var extension = this;
  const NUQEntitySR entity = extension ? extension->GetExtendedEntity() : nullptr;
  if (!entity) return E_FAIL;
  return NUQPLMPrivateEventServices::LogProductEvent(entity, NUQPLMModelerEventActionType::ModifyAttributes);
}
