#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "NUQEntity.h"
#include "NUQILinkableObject.h"

/// A node of the expanded tree of a root reference: the root itself, or what a path of instances leads to, the last of
/// which may be a representation instance. Nodes are made when they are first asked for, never the whole tree.
///
/// The root reference owns its trees. A node whose instance has been removed or replaced leaves its tree at once, and
/// answers `IsNull`, as do those under it, from the next `Synchronize` on.
class NUQOccurrence final : public NUQILinkableObject {
 public:
  static constexpr std::string_view kRootLateType = "WEQRootOccurrence";
  static constexpr std::string_view kProductLateType = "WEQOccurrence";
  static constexpr std::string_view kRepLateType = "WEQRepOccurrence";

  /// The node behind any of its interfaces; null for another object.
  static NUQOccurrence* From(const NUQBaseUnknown* object);
  /// For an extension of one of the three late types.
  static NUQOccurrence& Of(const NUQBaseUnknown* extension) {
    return static_cast<NUQOccurrence&>(*extension->GetImpl());
  }

  /// The root of one more tree of a loaded product reference. It holds `context`, for which it is made.
  static NUQOccurrence& CreateRoot(NUQEntity& reference, const NUQBaseUnknown* context = nullptr);
  /// The oldest first, and at most `limit`.
  static std::vector<NUQOccurrence*> RootsOf(const NUQEntity& reference, std::size_t limit = SIZE_MAX);

  NUQMetaClass* GetMetaObject() const override { return lateType_; }

  /// All of these are null once the node answers `IsNull`. A root has neither father nor instance.
  NUQOccurrence* Father() const { return father_; }
  NUQOccurrence* Root() const;
  NUQBaseUnknown* RootContext() const;
  NUQEntity* Instance() const { return instance_.Get(); }
  /// The product or representation reference that it shows; null too when that is not loaded.
  NUQEntity* Reference() const { return reference_.Get(); }

  /// The node of an instance or representation instance of its reference, the same each time; else null.
  NUQOccurrence* Child(NUQEntity* instance);

  /// Whether, since the tree was made or synchronised, no reference that has a node in it has gained, lost or
  /// re-pointed an instance.
  bool IsSynchronized() const;
  /// Gives up the nodes that have left the tree.
  void Synchronize();

 private:
  struct Tree;
  class Uses;

  NUQOccurrence(Tree& tree, NUQOccurrence* father, NUQEntity* instance, NUQEntity* reference);

  void NoteChangeOf(const NUQEntity& instance);
  /// Takes the references of the tops, which are linked through `nextLeaving_`, and those of all nodes under them.
  /// It allocates nothing, so that it may run in a destructor.
  static void Retire(NUQOccurrence* tops);

  NUQMetaClass* lateType_;
  Tree* tree_;
  NUQOccurrence* father_;
  NUQOmxSR<NUQEntity> instance_;
  NUQOmxSR<NUQEntity> reference_;
  std::unordered_map<const NUQEntity*, NUQOmxSR<NUQOccurrence>> children_;
  /// Where its product reference lists it, while that is loaded.
  Uses* uses_ = nullptr;
  std::list<NUQOccurrence*>::iterator amongUses_;
  /// The next among the tops that have left a tree, or among the nodes being retired.
  NUQOccurrence* nextLeaving_ = nullptr;
};
