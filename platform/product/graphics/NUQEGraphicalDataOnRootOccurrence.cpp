#include <unordered_map>

#include "NUQIGraphicalDataFactory.h"
#include "NUQOccurrence.h"
#include "NUQRegistration.h"

namespace {

using Modifications = std::unordered_map<NUQBaseUnknown_var, NUQVisPropertiesValues>;

void Cover(NUQVisPropertiesValues& lower, const NUQVisPropertiesValues& upper) {
  for (const NUQVisPropertyType type : PGPPropertySet::kBitOrder) {
    if (upper.GetDefinedProperties().Contains(type)) lower.SetCode(type, upper.GetCode(type));
  }
}

}  // namespace

class NUQEGraphicalDataOnRootOccurrence final : public NUQIGraphicalDataFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Keep(NUQGraphicalDataSet set) override {
    if (IsNull()) return E_FAIL;
    Modifications inEffect = kept_;
    for (const auto& [occurrence, properties] : transient_) Cover(inEffect[occurrence], properties);
    std::erase_if(inEffect, [](const auto& entry) { return entry.first->IsNull(); });
    Content(set) = std::move(inEffect);
    return S_OK;
  }

  HRESULT Modify(const NUQBaseUnknown* occurrence, const NUQVisPropertiesValues& properties) override {
    if (!IsInTree(occurrence)) return E_INVALIDARG;
    Cover(transient_[occurrence->GetImpl()], properties);
    return S_OK;
  }

  HRESULT Reset(NUQGraphicalDataSet set) override {
    if (IsNull()) return E_FAIL;
    Content(set).clear();
    return S_OK;
  }

  HRESULT GetModifications(const NUQBaseUnknown* occurrence, NUQVisPropertiesValues& properties) const override {
    if (!IsInTree(occurrence)) return E_INVALIDARG;
    properties = {};
    for (const Modifications* set : {&kept_, &transient_}) {
      if (const auto found = set->find(occurrence); found != set->end()) Cover(properties, found->second);
    }
    return S_OK;
  }

  HRESULT ChangeComponentState(NUQComponentState) override {
    transient_.clear();
    kept_.clear();
    return S_OK;
  }

 private:
  Modifications& Content(NUQGraphicalDataSet set) { return set == NUQGraphicalDataSet::Kept ? kept_ : transient_; }

  bool IsInTree(const NUQBaseUnknown* object) const {
    const NUQOccurrence* occurrence = NUQOccurrence::From(object);
    return occurrence && IsEqual(occurrence->Root());
  }

  Modifications transient_;
  Modifications kept_;
};
NUQ_DEFINE_EXTENSION(NUQEGraphicalDataOnRootOccurrence, ClassKind::Stateful, NUQOccurrence::kRootLateType);
NUQ_BIND_BOA(NUQIGraphicalDataFactory, NUQEGraphicalDataOnRootOccurrence);
