#pragma once

#include "NUQOmbDesignation.h"

/// What a virtual object is made from: a path of instances, a representation instance and a target, each optional.
/// Pointers that are handed out carry one reference; a part that is absent comes as null with S_OK.
class PLMIOmbVirtualObjectDescriptor : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIOmbVirtualObjectDescriptor);

 public:
  static NUQHandle<PLMIOmbVirtualObjectDescriptor> MakeEmptyDescriptor() { return MakeDescriptor({}); }
  static NUQHandle<PLMIOmbVirtualObjectDescriptor> MakeDescriptor(NUQOmbDesignation designation);

  /// E_INVALIDARG, with nothing changed, when an element is null.
  virtual HRESULT SetComponents(NUQListPtrNUQIPLMComponent components) = 0;
  virtual HRESULT SetRepObject(NUQIPLMComponent* repInstance) = 0;
  virtual HRESULT SetTargetObject(NUQBaseUnknown* target) = 0;
  /// The three parts at once, without a copy.
  virtual const NUQOmbDesignation& GetDesignation() const = 0;

  /// Replaces the contents of the list.
  HRESULT GetComponents(NUQListPtrNUQIPLMComponent& components) const;
  HRESULT GetRepObject(NUQIPLMComponent*& repInstance) const;
  /// E_NOINTERFACE for a target that lacks the interface.
  HRESULT GetTargetObject(NUQBaseUnknown*& target, const IID& iid = CLSID_NUQBaseUnknown) const;
  /// See `NUQOmbDesignation::Root`. E_FAIL when there is none.
  HRESULT GetRoot(NUQIPLMComponent*& root) const;
  /// S_OK when both name the same objects, else S_FALSE.
  HRESULT Compare(const PLMIOmbVirtualObjectDescriptor& other) const;
};
using PLMIOmbVirtualObjectDescriptor_var = NUQHandle<PLMIOmbVirtualObjectDescriptor>;

/// The older way to the same descriptors.
struct PLMIOmbLegacyVirtualObjectDescriptor {
  static PLMIOmbVirtualObjectDescriptor_var CreateEmptyDescriptor() {
    return PLMIOmbVirtualObjectDescriptor::MakeEmptyDescriptor();
  }
};
