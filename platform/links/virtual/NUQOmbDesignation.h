#pragma once

#include "NUQIPLMComponent.h"

/// A place in a product structure, as a value. It holds its objects, and nothing checks that they fit together.
struct NUQOmbDesignation {
  /// The product or representation reference from which the place is reached: the father of the first instance, else
  /// of the representation instance, else what holds the target. Null when there is none.
  NUQIPLMComponent_var Root() const;

  /// The entity in which the target lives: the owner of a port or a connection, the representation reference of a
  /// feature, any other entity itself. Null when none does.
  NUQIPLMComponent_var HolderOfTarget() const;

  bool operator==(const NUQOmbDesignation&) const = default;

  /// The instances, root side first.
  NUQListPtrNUQIPLMComponent components;
  NUQIPLMComponent_var repInstance;
  NUQBaseUnknown_var target;
};
