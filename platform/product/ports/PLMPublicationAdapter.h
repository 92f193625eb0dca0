#pragma once

#include "NUQModelerAdapter.h"
#include "PLMIPublication.h"

/// The publication of the extended port.
class PLMPublicationAdapter : public NUQModelerAdapter<PLMIPublication> {
 public:
  HRESULT GetName(NUQUnicodeString& name) const override;
  HRESULT SetPointed(const PLMIOmbVirtualObjectDescriptor& place) override;
  HRESULT SetPointed(const NUQILinkableObject_var& object) override;
  HRESULT GetPointed(PLMIOmbVirtualObjectDescriptor_var& place, bool unfold) const override;
  using PLMIPublication::GetPointed;
  HRESULT GetOwner(NUQBaseUnknown_var& owner) const override;
  HRESULT GetStatus(PLMPublicationProperties& properties) const override;
  HRESULT GetStatus(int& status, int mask) const override;
  HRESULT GetRelationInfo(PLMIOmbVirtualObjectDescriptor_var& place) const override;
  HRESULT GetUnfoldedVOD(PLMIOmbVirtualObjectDescriptor_var& place) const override;
  HRESULT Synchronize() override;

  /// Whether the modeler wants `BeforeSynchronize` called.
  virtual bool ReactsToSynchronization() const { return false; }

 protected:
  /// Null once the port is deleted.
  NUQBaseUnknown_var _GetOwner() const;
};
