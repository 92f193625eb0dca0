#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "NUQObjectSpan.h"
#include "NUQPLMID.h"

class NUQPathSuffixes;
struct NUQSemanticRelation;

/// The identifiers of a pointed path, in order.
using NUQComplexId = std::vector<NUQPLMID_Simple>;

/// Designates one semantic relation (SR): a link that an entity owns, under a path name, to a path of entities.
///
/// A relation goes with its owner. It does not keep what it points at alive, and outlives it. A facade is a value that
/// stays safe when its relation has gone: it is then null like the empty one, and its operations give E_FAIL.
class PLMLinkFacade {
 public:
  PLMLinkFacade() = default;
  explicit PLMLinkFacade(std::shared_ptr<NUQSemanticRelation> relation) : relation_(std::move(relation)) {}

  /// The owner's relations of the role that point at exactly this path, oldest first. One hash look-up.
  static std::vector<PLMLinkFacade> GetLinksForSourceRoleAndTargetPath(const NUQBaseUnknown* owner,
                                                                       std::string_view role, NUQObjectSpan path);
  /// The same for the elements of `suffixes` from `first` on, which are not read again: for a search of each suffix.
  static std::vector<PLMLinkFacade> GetLinksForSourceRoleAndTargetSuffix(const NUQBaseUnknown* owner,
                                                                         std::string_view role,
                                                                         const NUQPathSuffixes& suffixes,
                                                                         std::size_t first);
  /// All the owner's relations of the role, oldest first.
  static std::vector<PLMLinkFacade> GetLinksForSourceAndRole(const NUQBaseUnknown* owner, std::string_view role);
  /// Up to `limit` of the relations of the role, whoever owns them, that point at a path that ends with the object. It
  /// costs as much as it answers.
  static std::vector<PLMLinkFacade> GetPointingLinksThroughRelationLastElementAndRole(const NUQBaseUnknown* object,
                                                                                      std::string_view role,
                                                                                      std::size_t limit = SIZE_MAX);

  bool IsNull() const;
  explicit operator bool() const { return !IsNull(); }

  /// The owner; null for a null facade.
  NUQBaseUnknown_var GetPointingObject() const;
  /// Replaces `components` by the pointed path, which is never empty. It fails, leaving them empty, when an element
  /// is deleted or unloaded; `NUQOmbLinkStatusServices` tells which from the code.
  HRESULT GetTargetComponents(NUQOmxList<NUQBaseUnknown>& components) const;
  /// Identifies the last pointed element, whatever became of it; null for a null facade.
  NUQPLMID GetTargetId() const;
  /// The same for all elements.
  NUQComplexId GetTargetComplexId() const;

  /// Deletes the relation; those after it under its path name move up. Constant time on average.
  HRESULT Break() const;

  /// For the platform. Null for a null facade.
  NUQSemanticRelation* GetRelation() const { return IsNull() ? nullptr : relation_.get(); }

  bool operator==(const PLMLinkFacade&) const = default;

 private:
  std::shared_ptr<NUQSemanticRelation> relation_;
};
