#pragma once

#include "NUQIOmbVirtualObject.h"
#include "NUQOmbObjectInContext.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// The plain virtual object, a linkable object. It copies its descriptor, and so never changes.
class NUQOmbVOSnapshot : public NUQIOmbVirtualObject {
  NUQ_DECLARE_CLASS;

 public:
  /// A null descriptor counts as an empty one.
  explicit NUQOmbVOSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor);

  HRESULT GetPathOfFirstInstances(NUQListPtrNUQIPLMComponent& path) const override;
  HRESULT GetRepInstance(NUQIPLMComponent*& repInstance) const override;
  HRESULT GetTarget(NUQBaseUnknown*& target) const override;
  HRESULT GetRoot(NUQIPLMComponent*& root) const override;
  /// The same place as a plain holder, with one reference.
  virtual HRESULT GetObjectInContext(NUQOmbObjectInContext*& object) const;

  const PLMIOmbVirtualObjectDescriptor& GetDescriptor() const { return *descriptor_; }

 private:
  PLMIOmbVirtualObjectDescriptor_var descriptor_;
};
