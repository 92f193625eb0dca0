/*
 * Defines the fixed table of relation kinds and looks them up by path name or by role. Callers get
 * pointers into the table, and an entry's address serves as the identity of its kind.
 */
#include "NUQRelationKind.h"

#include "NUQSemanticRelationNames.h"

namespace {

using Copied = NUQRelationKind::Copied;

// An entry's position is its `Index`, which goes into the keys of the session's index of
// relations: the second entry has index 1.
constexpr NUQRelationKind kKinds[] = {
    {NUQSRPathName::kGraphicOverride, NUQSRRole::kGraphicOverride, Copied::WithSameReference},
    {NUQSRPathName::kPosition, NUQSRRole::kPosition, Copied::WithSameReference},
    // These point at the owner's own children, which a copy does not share.
    {NUQSRPathName::kRepositionability, NUQSRRole::kRepositionability, Copied::Never},
    {NUQSRPathName::kPositioningSpec, NUQSRRole::kPositioningSpec, Copied::Always},
    {NUQSRPathName::kDeformedFrom, NUQSRRole::kDeformedFrom, Copied::Always},
    {NUQSRPathName::kLegacyOverride, NUQSRRole::kLegacyOverride, Copied::Never},
};

// Takes the field to compare as a member pointer, so that both lookups share one loop. The first
// match wins, so names and roles should each be unique in the table.
const NUQRelationKind* FindBy(std::string_view NUQRelationKind::*member, std::string_view name) {
  for (const NUQRelationKind& kind : kKinds) {
    if (kind.*member == name) return &kind;
  }
  return nullptr;
}

}  // namespace

std::span<const NUQRelationKind> NUQRelationKind::All() { return kKinds; }

const NUQRelationKind* NUQRelationKind::OfPathName(std::string_view pathName) {
  return FindBy(&NUQRelationKind::pathName, pathName);
}

const NUQRelationKind* NUQRelationKind::OfRole(std::string_view role) { return FindBy(&NUQRelationKind::role, role); }
