#pragma once

#include <string_view>

/// A name of one sort, which cannot be passed for one of another. It views its text.
template <class Sort>
struct PrdTypedName : std::string_view {
  explicit constexpr PrdTypedName(std::string_view text) : std::string_view(text) {}
};

/// Names the collection of an owner in which semantic relations are created, counted and deleted.
using PrdSRPathName = PrdTypedName<struct PrdSRPathNameSort>;
/// Names the role by which semantic relations are searched.
using PrdSRRole = PrdTypedName<struct PrdSRRoleSort>;
/// Names the type of a relation between two entities.
using PrdRelationName = PrdTypedName<struct PrdRelationNameSort>;
