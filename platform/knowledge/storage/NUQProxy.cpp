#include "NUQProxy.h"

#include "NUQHyxGlobalFunctions.h"
#include "NUQIHyxObject.h"
#include "NUQIInstanceModifiedAttributes.h"
#include "NUQRegistration.h"

namespace {

/// A value of the proxy's own, so that the caller's may change afterwards.
NUQIHyxParm_var Snapshot(std::string_view name, const NUQIValue& value) {
  NUQIHyxParm_var copy = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateParameter(value.Type(), name);
  if (const NUQListValNUQIValue_var* elements = value.AsList()) {
    copy->ValuateList(*elements);
  } else {
    copy->Valuate(value.Content());
  }
  return copy;
}

}  // namespace

NUQIHyxParm_var NUQProxy::Find(std::string_view name) const {
  for (const NUQIHyxParm_var& value : values_) {
    if (value->Name() == name) return value;
  }
  return nullptr;
}

NUQIValue_var NUQProxy::GetValue(std::string_view name) const { return Find(name); }

HRESULT NUQProxy::SetValue(std::string_view name, const NUQIValue_var& value) {
  if (!value || !type_->PLMType()->FindAttribute(name)) return E_FAIL;
  if (const NUQIHyxParm_var earlier = Find(name)) {
    values_[values_.Locate(earlier)] = Snapshot(name, *value);
  } else {
    values_.Append(Snapshot(name, *value));
  }
  return S_OK;
}

NUQSubscription NUQProxy::AddInstanceListener(NUQInstanceListener listener) {
  return events_.Subscribe(std::move(listener));
}

void NUQProxy::AdviseSpecificEvent(const NUQIHyxSignature& event, const NUQListValNUQBaseUnknown_var& arguments) {
  events_.Send(event, arguments);
}

NUQListValNUQUnicodeString NUQProxy::ListModifiedAttributes() const {
  NUQListValNUQUnicodeString names;
  for (const NUQIHyxParm_var& value : values_) names.Append(value->Name());
  return names;
}

NUQ_DEFINE_PLAIN(NUQProxy, "NUQNull");
NUQ_BIND_TIE(NUQIHyxObject, NUQProxy);
NUQ_BIND_TIE(NUQIInstanceModifiedAttributes, NUQProxy);
