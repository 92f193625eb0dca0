/*
 * Implements the descriptor as a holder of one designation. The setters belong to the hidden
 * class, while the getters of the base read through GetDesignation and so see the latest values.
 */
#include "PLMIOmbVirtualObjectDescriptor.h"

namespace {

class Descriptor final : public PLMIOmbVirtualObjectDescriptor {
 public:
  explicit Descriptor(NUQOmbDesignation designation) : designation_(std::move(designation)) {}

  HRESULT SetComponents(NUQListPtrNUQIPLMComponent components) override {
    // Checked before the move, so a refused list leaves the old path in place.
    if (components.Contains(nullptr)) return E_INVALIDARG;
    designation_.components = std::move(components);
    return S_OK;
  }

  HRESULT SetRepObject(NUQIPLMComponent* repInstance) override {
    designation_.repInstance = repInstance;
    return S_OK;
  }

  HRESULT SetTargetObject(NUQBaseUnknown* target) override {
    // Keeps the component behind the interface, so one object handed in through two of its
    // interfaces is stored as the same pointer.
    designation_.target = target ? target->GetImpl() : nullptr;
    return S_OK;
  }

  const NUQOmbDesignation& GetDesignation() const override { return designation_; }

 private:
  NUQOmbDesignation designation_;
};

}  // namespace

PLMIOmbVirtualObjectDescriptor_var PLMIOmbVirtualObjectDescriptor::MakeDescriptor(NUQOmbDesignation designation) {
  return NUQMake<Descriptor>(std::move(designation));
}

HRESULT PLMIOmbVirtualObjectDescriptor::GetComponents(NUQListPtrNUQIPLMComponent& components) const {
  components = GetDesignation().components;
  return S_OK;
}

HRESULT PLMIOmbVirtualObjectDescriptor::GetRepObject(NUQIPLMComponent*& repInstance) const {
  // The temporary handle takes a reference of its own, and Detach passes that one to the caller;
  // the descriptor keeps its own.
  repInstance = NUQIPLMComponent_var(GetDesignation().repInstance).Detach();
  return S_OK;
}

HRESULT PLMIOmbVirtualObjectDescriptor::GetTargetObject(NUQBaseUnknown*& target, const IID& iid) const {
  // Cleared first, because without a target nothing else writes to it before S_OK is returned.
  target = nullptr;
  return GetDesignation().target ? GetDesignation().target->QueryInterface(iid, target) : S_OK;
}

HRESULT PLMIOmbVirtualObjectDescriptor::GetRoot(NUQIPLMComponent*& root) const {
  root = GetDesignation().Root().Detach();
  return root ? S_OK : E_FAIL;
}

HRESULT PLMIOmbVirtualObjectDescriptor::Compare(const PLMIOmbVirtualObjectDescriptor& other) const {
  // S_FALSE is a success code too, so compare the result with S_OK.
  return GetDesignation() == other.GetDesignation() ? S_OK : S_FALSE;
}
