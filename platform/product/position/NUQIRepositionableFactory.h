#pragma once

#include "NUQInstancePathIds.h"
#include "NUQInstantiateComponent.h"

inline constexpr std::string_view kRepositionableFactoryName = "NUQRepositionableFactory";

/// The legacy repositioning model's record of what may move. A path is a list of instances, the top one first; its
/// context is the reference that aggregates that one. No test fails for a null, deleted or unknown object.
class NUQIRepositionableFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIRepositionableFactory);

 public:
  /// Makes the path a movable sub-path of its context, until one of its instances is deleted. E_INVALIDARG unless it is
  /// one or more loaded instances, each under the reference of the one before.
  virtual HRESULT SetRepositionable(const NUQListValNUQBaseUnknown_var& path) = 0;
  /// The reverse, for any loaded instances; S_OK too for a path that was not movable. Stored positions stay.
  virtual HRESULT UnsetRepositionable(const NUQListValNUQBaseUnknown_var& path) = 0;

  /// Whether exactly this path is a movable sub-path of its context.
  virtual HRESULT IsRepositionableInContext(const NUQListValNUQBaseUnknown_var& path, bool& isRepositionable) const = 0;
  HRESULT IsOccurrenceRepositionable(const NUQListValNUQBaseUnknown_var& path, bool& isRepositionable) const {
    return IsRepositionableInContext(path, isRepositionable);
  }
  /// The same of a run of a path's elements, in constant time but for the length of a path that is movable.
  virtual HRESULT IsRunRepositionableInContext(const NUQInstancePathIds::Run& path, bool& isRepositionable) const = 0;
  /// Replaces `lengths` by those, longest first, of the runs that end with the last of the first `size` elements of
  /// the path and are movable sub-paths of their contexts. It costs as much as the sub-paths that were ever made
  /// movable through that instance, and the length of each one found.
  virtual HRESULT ListMovableEnds(const NUQInstancePathIds& path, std::size_t size,
                                  std::vector<std::size_t>& lengths) const = 0;
  /// Whether the reference has any movable sub-path.
  virtual HRESULT IsFlexibleReference(const NUQBaseUnknown* reference, bool& isFlexible) const = 0;
  /// Whether any instance keeps a position of this model, which a search may ask before it asks each instance.
  /// Constant time.
  virtual bool KeepsAnyPosition() const = 0;
};

using NUQIRepositionableFactory_var = NUQHandle<NUQIRepositionableFactory>;

/// Null when the application has no legacy repositioning model.
inline NUQIRepositionableFactory_var NUQGetRepositionableFactory() {
  return NUQInstantiateComponent<NUQIRepositionableFactory>(kRepositionableFactoryName);
}
