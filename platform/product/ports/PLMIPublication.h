#pragma once

#include "NUQILinkableObject.h"
#include "NUQUnicodeString.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// The bit of a publication's status which says that a place along its chain of ports no longer exists.
inline constexpr int kPublicationBroken = 1;

/// Whether a publication points at anything, and whether a place along its chain of ports is gone.
struct PLMPublicationProperties {
  bool isPointing = false;
  bool isBroken = false;
};

/// A port as the publication machinery sees it. All operations give E_FAIL on a deleted one.
class PLMIPublication : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIPublication);

 public:
  /// Its "V_FunctionalName".
  virtual HRESULT GetName(NUQUnicodeString& name) const = 0;

  /// The place must exist, be reached from the owner, and not lead back to this port through other ports. A refusal is
  /// E_FAIL with a catalogued error, and keeps what was pointed at before.
  virtual HRESULT SetPointed(const PLMIOmbVirtualObjectDescriptor& place) = 0;
  /// The same for a snapshot, or for an object that is a place by itself. E_INVALIDARG for null.
  virtual HRESULT SetPointed(const NUQILinkableObject_var& object) = 0;

  /// A new descriptor of the place as it was set or, with `unfold`, of the one at the end of its chain of ports.
  /// S_FALSE, with null, when the port points at nothing.
  virtual HRESULT GetPointed(PLMIOmbVirtualObjectDescriptor_var& place, bool unfold) const = 0;
  /// `object` must be empty. S_FALSE when the port points at nothing.
  virtual HRESULT GetPointed(NUQILinkableObject_var& object) const = 0;

  virtual HRESULT GetOwner(NUQBaseUnknown_var& owner) const = 0;

  virtual HRESULT GetStatus(PLMPublicationProperties& properties) const = 0;
  /// Only the bits of `mask` are worked out.
  virtual HRESULT GetStatus(int& status, int mask) const = 0;

  /// `GetPointed` without and with unfolding.
  virtual HRESULT GetRelationInfo(PLMIOmbVirtualObjectDescriptor_var& place) const = 0;
  virtual HRESULT GetUnfoldedVOD(PLMIOmbVirtualObjectDescriptor_var& place) const = 0;

  /// Lets the port's modeler react to the state of what it publishes. E_FAIL when that stays broken.
  virtual HRESULT Synchronize() = 0;
};

using PLMIPublication_var = NUQHandle<PLMIPublication>;
