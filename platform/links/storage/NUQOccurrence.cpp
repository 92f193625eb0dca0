/*
 * Builds the nodes of a product structure's trees on demand and takes them apart again when the
 * structure changes. The trees hang on the root reference through an annex. A node holds its
 * father, while a father knows its children only by raw pointer, so a branch lives from its lowest
 * held node upwards. A changed instance moves its node to the tree's stale list at once, and
 * `Synchronize` retires that list later. Freeing and retiring both work through queues instead of
 * recursion.
 */
#include "NUQOccurrence.h"

#include <tuple>

#include "NUQScopeGuard.h"

// Kept in a `std::list`, so that the address that nodes store in `tree_` stays valid while other
// trees come and go.
struct NUQOccurrence::Tree {
  NUQOmxSR<NUQOccurrence> root;
  NUQBaseUnknown_var context;
  NUQOmxSR<NUQOccurrence> lastAsked;
  /// The tops of the branches that have left it, linked through `nextLeaving_`, each with a reference.
  NUQOccurrence* stale = nullptr;
  bool isSynchronized = true;
};

/// What a product reference has to do with occurrences: the trees that it owns, and the nodes that show it.
class NUQOccurrence::Uses final : public NUQAnnex {
 public:
  ~Uses() override {
    // The nodes forget this annex first, or `Retire` would erase them from a list that is being
    // destroyed.
    for (NUQOccurrence* node : nodes) node->uses_ = nullptr;
    for (Tree& tree : trees) {
      NUQOccurrence* root = tree.root.Detach();
      // The branches that left earlier queue up behind the root, so that one call retires them
      // with the rest of the tree.
      root->nextLeaving_ = std::exchange(tree.stale, nullptr);
      Retire(root);
    }
  }

  void OnChildChanged(const NUQEntity& child) override {
    if (child.CoreType() != NUQPLMCoreType::Instance && child.CoreType() != NUQPLMCoreType::RepInstance) return;
    // This only moves nodes to stale lists and frees none, so `nodes` does not change while it is
    // walked.
    for (NUQOccurrence* node : nodes) node->NoteChangeOf(child);
  }

  std::list<Tree> trees;
  std::list<NUQOccurrence*> nodes;
};

namespace {

NUQMetaClass* DeclareLateType(std::string_view name) {
  NUQMetaClass* lateType = qzl::internal::fct_FindMetaObject(name);
  lateType->SetBase(NUQILinkableObject::MetaObject());
  return lateType;
}

/// The fathers that wait to be let go, and whether a node is being freed.
thread_local NUQOccurrence* fathersToRelease = nullptr;
thread_local bool isFreeing = false;

// The function-local statics look each type up and set its base once, when the first node is made.
NUQMetaClass* LateTypeFor(const NUQEntity* instance) {
  static NUQMetaClass* const root = DeclareLateType(NUQOccurrence::kRootLateType);
  static NUQMetaClass* const product = DeclareLateType(NUQOccurrence::kProductLateType);
  static NUQMetaClass* const representation = DeclareLateType(NUQOccurrence::kRepLateType);
  if (!instance) return root;
  return instance->CoreType() == NUQPLMCoreType::Instance ? product : representation;
}

}  // namespace

NUQOccurrence::NUQOccurrence(Tree& tree, NUQOccurrence* father, NUQEntity* instance, NUQEntity* reference)
    : lateType_(LateTypeFor(instance)), tree_(&tree), father_(father), instance_(instance), reference_(reference) {
  // A node without a loaded product reference stays a leaf: with `uses_` null, `StepDown` makes
  // nothing under it and no change is reported to it.
  if (!reference || reference->CoreType() != NUQPLMCoreType::Reference) return;
  uses_ = &reference->Annex<Uses>();
  amongUses_ = uses_->nodes.insert(uses_->nodes.end(), this);
}

NUQOccurrence::~NUQOccurrence() {
  if (uses_) uses_->nodes.erase(amongUses_);
  if (!father_) return;
  // After this node has left the tree, a newer one may stand under the same instance, and its
  // entry must stay.
  if (const auto self = father_->children_.find(instance_.Get());
      self != father_->children_.end() && self->second == this) {
    father_->children_.erase(self);
  }
  ReleaseFather(std::move(father_));
}

void NUQOccurrence::ReleaseFather(NUQOmxSR<NUQOccurrence> father) {
  // Only the outermost call frees. With a branch A, B, C held by C alone, C's destructor starts
  // the loop, letting go of B queues A, and the loop then frees A, so the stack depth does not
  // grow with the branch.
  if (isFreeing) {
    NUQOccurrence* waiting = father.Detach();
    waiting->nextToRelease_ = std::exchange(fathersToRelease, waiting);
    return;
  }
  const auto freeing = NUQSetForScope(isFreeing, true);
  father = nullptr;
  while (NUQOccurrence* next = fathersToRelease) {
    fathersToRelease = std::exchange(next->nextToRelease_, nullptr);
    // Its last handle goes here, and may queue its own father.
    const auto lastHandle = NUQOmxSR<NUQOccurrence>::Adopt(next);
  }
}

NUQOccurrence* NUQOccurrence::From(const NUQBaseUnknown* object) {
  return object ? dynamic_cast<NUQOccurrence*>(object->GetImpl()) : nullptr;
}

NUQOccurrence& NUQOccurrence::CreateRoot(NUQEntity& reference, const NUQBaseUnknown* context) {
  std::list<Tree>& trees = reference.Annex<Uses>().trees;
  Tree& tree = trees.emplace_back();
  try {
    tree.root = NUQOmxSR<NUQOccurrence>::Adopt(new NUQOccurrence(tree, nullptr, nullptr, &reference));
  } catch (...) {
    // `RootsOf` and the destructor of `Uses` count on a root in each tree, so an entry that got
    // none must not remain.
    trees.pop_back();
    throw;
  }
  tree.context = context;
  return *tree.root;
}

std::vector<NUQOccurrence*> NUQOccurrence::RootsOf(const NUQEntity& reference, std::size_t limit) {
  std::vector<NUQOccurrence*> roots;
  if (const Uses* uses = reference.FindAnnex<Uses>()) {
    for (const Tree& tree : uses->trees) {
      if (roots.size() == limit) break;
      roots.push_back(tree.root.Get());
    }
  }
  return roots;
}

NUQOccurrence* NUQOccurrence::Root() const { return tree_ ? tree_->root.Get() : nullptr; }

NUQBaseUnknown* NUQOccurrence::RootContext() const { return tree_ ? tree_->context.Get() : nullptr; }

NUQOmxSR<NUQOccurrence> NUQOccurrence::Child(NUQEntity* instance) {
  NUQOmxSR<NUQOccurrence> made;
  // The result takes its own reference before `made` gives up the one that keeps a new node alive.
  return NUQOmxSR<NUQOccurrence>(StepDown(instance, made));
}

NUQOccurrence* NUQOccurrence::StepDown(NUQEntity* instance, NUQOmxSR<NUQOccurrence>& lowest) {
  // An instance of another reference is refused, as is one that has moved away from this reference
  // since the caller obtained it.
  if (!instance || !uses_ || instance->Father() != reference_.Get()) return nullptr;
  if (instance->CoreType() != NUQPLMCoreType::Instance && instance->CoreType() != NUQPLMCoreType::RepInstance) {
    return nullptr;
  }
  if (const auto known = children_.find(instance); known != children_.end()) return known->second;
  auto child = NUQOmxSR<NUQOccurrence>::Adopt(new NUQOccurrence(*tree_, this, instance, instance->Target()));
  children_.emplace(instance, child.Get());
  // The new node holds the one that `lowest` held, if that is this one or one above.
  lowest = std::move(child);
  return lowest.Get();
}

bool NUQOccurrence::IsSynchronized() const { return tree_ && tree_->isSynchronized; }

void NUQOccurrence::Synchronize() {
  if (!tree_) return;
  tree_->isSynchronized = true;
  // The list is detached first and `tree_` is not used afterwards, because this node may itself be
  // in a branch that left, and then `Retire` clears its `tree_`.
  Retire(std::exchange(tree_->stale, nullptr));
}

void NUQOccurrence::KeepAsLastAsked() {
  if (tree_) tree_->lastAsked = NUQOmxSR<NUQOccurrence>(this);
}

void NUQOccurrence::NoteChangeOf(const NUQEntity& instance) {
  // The flag drops even if no node was made for the instance, since an added instance changes the
  // structure too.
  tree_->isSynchronized = false;
  const auto child = children_.find(&instance);
  if (child == children_.end()) return;
  // `children_` holds no reference, so the stale list needs one of its own to keep the node until
  // it is retired.
  NUQOccurrence* top = NUQOmxSR<NUQOccurrence>(child->second).Detach();
  children_.erase(child);
  top->nextLeaving_ = std::exchange(tree_->stale, top);
}

void NUQOccurrence::Retire(NUQOccurrence* tops) {
  if (!tops) return;
  // The nodes queue up through `nextLeaving_`, each with one reference, so that retiring allocates nothing and freeing
  // one never frees a chain.
  NUQOccurrence* last = tops;
  while (last->nextLeaving_) last = last->nextLeaving_;
  // The queue grows at its end while it is walked, which reaches the nodes level by level: tops T
  // and U, then T's children, then U's. A node is in the queue once, as one that left earlier is
  // no longer among its father's children.
  for (NUQOccurrence* node = tops; node; node = node->nextLeaving_) {
    for (const auto& [instance, child] : node->children_) {
      last = last->nextLeaving_ = NUQOmxSR<NUQOccurrence>(child).Detach();
    }
    node->children_.clear();
    // This must come before `reference_` is dropped, since the list belongs to an annex of that
    // reference.
    if (node->uses_) std::exchange(node->uses_, nullptr)->nodes.erase(node->amongUses_);
    node->tree_ = nullptr;
    node->father_ = nullptr;
    node->instance_ = nullptr;
    node->reference_ = nullptr;
  }
  // A pass of its own, so that all nodes are already cut off from tree, father and instance when
  // the first is marked.
  for (NUQOccurrence* node = tops; node; node = node->nextLeaving_) node->MarkDestroyed();
  while (NUQOccurrence* node = tops) {
    // The link is read before the reference is given back, which may free the node.
    tops = std::exchange(node->nextLeaving_, nullptr);
    std::ignore = NUQOmxSR<NUQOccurrence>::Adopt(node);
  }
}
