#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "NUQEntity.h"
#include "NUQILinkableObject.h"

/// A node of the expanded tree of a root reference: the root itself, or what a path of instances leads to, the last of
/// which may be a representation instance. Nodes are made when they are asked for, never the whole tree.
///
/// The root reference owns its trees and their roots. Any other node lives while someone holds it or a node under it:
/// asked for again meanwhile, it is the same object; once nobody holds it, it goes, and asking makes it again. What is
/// kept about an occurrence is therefore kept elsewhere, by the reference or by the root, and holds the node.
///
/// A node whose instance has been removed or replaced leaves its tree at once, and answers `IsNull`, as do those under
/// it, from the next `Synchronize` on.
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
  NUQOccurrence* Father() const { return father_.Get(); }
  NUQOccurrence* Root() const;
  NUQBaseUnknown* RootContext() const;
  NUQEntity* Instance() const { return instance_.Get(); }
  /// The product or representation reference that it shows; null too when that is not loaded.
  NUQEntity* Reference() const { return reference_.Get(); }

  /// The node of an instance or representation instance of its reference, the same while it is held; else null.
  NUQOmxSR<NUQOccurrence> Child(NUQEntity* instance);
  /// As `Child`, for a walk down a path that holds only where it has got to: a node that was there stays held by
  /// whoever held it, and `lowest` holds the lowest node made on the walk, and thereby those above it. A step over a
  /// node that exists then costs no reference.
  NUQOccurrence* StepDown(NUQEntity* instance, NUQOmxSR<NUQOccurrence>& lowest);

  /// Whether, since the tree was made or synchronised, no reference that has a node in it has gained, lost or
  /// re-pointed an instance. A node that has gone no longer counts: it will be made from the structure as it is.
  bool IsSynchronized() const;
  /// Gives up the nodes that have left the tree.
  void Synchronize();

  /// Has the tree hold this node, and so its branch, until it holds another: a caller that asks for the same path again
  /// and again then finds it made. It holds one branch at a time.
  void KeepAsLastAsked();

 private:
  struct Tree;
  class Uses;

  NUQOccurrence(Tree& tree, NUQOccurrence* father, NUQEntity* instance, NUQEntity* reference);
  ~NUQOccurrence() override;

  void NoteChangeOf(const NUQEntity& instance);
  /// Takes the references of the tops, which are linked through `nextLeaving_`, and those of all nodes under them.
  /// It allocates nothing, so that it may run in a destructor.
  static void Retire(NUQOccurrence* tops);
  /// Lets a father go once the nodes being freed are, so that freeing the last node of a long branch never recurses.
  static void ReleaseFather(NUQOmxSR<NUQOccurrence> father);

  NUQMetaClass* lateType_;
  Tree* tree_;
  /// Held, so that a branch lasts as long as its lowest held node.
  NUQOmxSR<NUQOccurrence> father_;
  NUQOmxSR<NUQEntity> instance_;
  NUQOmxSR<NUQEntity> reference_;
  /// Those that live; each leaves when it goes.
  std::unordered_map<const NUQEntity*, NUQOccurrence*> children_;
  /// While it waits to be let go.
  NUQOccurrence* nextToRelease_ = nullptr;
  /// Where its product reference lists it, while that is loaded.
  Uses* uses_ = nullptr;
  std::list<NUQOccurrence*>::iterator amongUses_;
  /// The next among the tops that have left a tree, or among the nodes being retired.
  NUQOccurrence* nextLeaving_ = nullptr;
};
