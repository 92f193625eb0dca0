/*
 * Turns a path of entities into the identifiers that a relation stores. The descriptor's path is
 * flattened first and then goes through the same checks as a given one.
 */
#include "NUQOmbCuteUniversalLink.h"

#include "NUQEntity.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

std::optional<NUQOmbCuteUniversalLink> NUQOmbCuteUniversalLink::Create(
    const PLMIOmbVirtualObjectDescriptor& descriptor) {
  const NUQOmbDesignation& designation = descriptor.GetDesignation();
  std::vector<const NUQBaseUnknown*> path;
  // The two extra places are for the representation instance and the target.
  path.reserve(designation.components.size() + 2);
  for (const auto& component : designation.components) path.push_back(component.Get());
  if (designation.repInstance) path.push_back(designation.repInstance.Get());
  if (designation.target) path.push_back(designation.target.Get());
  return Create(path);
}

std::optional<NUQOmbCuteUniversalLink> NUQOmbCuteUniversalLink::Create(NUQObjectSpan path) {
  if (path.empty()) return std::nullopt;

  NUQOmbCuteUniversalLink link;
  link.path_.reserve(path.size());
  for (std::size_t index = 0; index < path.size(); ++index) {
    const NUQEntity* element = NUQEntity::Loaded(path[index]);
    // One element that is not loaded refuses the whole path, as a link without it would designate
    // something else.
    if (!element) return std::nullopt;
    link.path_.push_back(element->PLMID());
  }
  return link;
}
