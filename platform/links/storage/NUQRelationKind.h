#pragma once

#include <span>
#include <string_view>

/// A path name of semantic relations, with the role that they have.
struct NUQRelationKind {
  /// When a copy of the owner gets the relations too.
  enum class Copied {
    Never,
    /// They point into what the owner instantiates, so they hold for a copy that instantiates the same.
    WithSameReference,
    Always,
  };

  static std::span<const NUQRelationKind> All();
  /// Both answer null for an unknown name.
  static const NUQRelationKind* OfPathName(std::string_view pathName);
  static const NUQRelationKind* OfRole(std::string_view role);

  std::size_t Index() const { return this - All().data(); }

  std::string_view pathName;
  std::string_view role;
  Copied copied;
};
