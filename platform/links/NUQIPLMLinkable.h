#pragma once

#include <string_view>

#include "NUQILinkableObject.h"

/// The name under which the application offers `NUQIPLMLinkable`.
inline constexpr std::string_view kPLMLinkableComponent = "NUQPLMLinkable";

/// Finds the entity in which a linkable object lives.
class NUQIPLMLinkable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMLinkable);

 public:
  /// The representation reference of a feature or of loaded data, the owner of a port or a connection, and any other
  /// entity itself. E_FAIL when no loaded entity holds the object. Constant time.
  virtual HRESULT GetObjectFromLinkable(const NUQILinkableObject_var& linkable, NUQBaseUnknown_var& holder) const = 0;
};

using NUQIPLMLinkable_var = NUQHandle<NUQIPLMLinkable>;
