#pragma once

#include "NUQILinkableObject.h"

/// Semantic relations are the only links that this platform traces backwards; no link is of the other type.
enum class NUQOmbLinkType { Semantic = 0, Structural = 1 };

/// Which pointing objects an inverse search reports.
class NUQOmbFilterOnInverseLink {
 public:
  /// Only objects of this late type or of one derived from it. The name must outlive the filter.
  void SetLateTypeFilter(std::string_view lateType) { lateType_ = lateType; }
  void SetLinkTypeFilter(NUQOmbLinkType type) { linkType_ = type; }
  /// Whether a link to a longer path that ends with the object counts too.
  void SetIncludingVOFilter(bool included) { includesVirtualObjects_ = included; }

 private:
  friend struct NUQOmbLinkApplicativeServices;

  std::string_view lateType_;
  NUQOmbLinkType linkType_ = NUQOmbLinkType::Semantic;
  bool includesVirtualObjects_ = false;
};

/// Follows links backwards, from the pointed object to their owners.
struct NUQOmbLinkApplicativeServices {
  /// The owners of the links that end at the object, each once, in the order of their oldest such link. It costs as
  /// much as there are such links.
  static NUQListValNUQBaseUnknown_var FindPointingObjectsInSessionV2(const NUQILinkableObject_var& pointed,
                                                                     const NUQOmbFilterOnInverseLink& filter);
};
