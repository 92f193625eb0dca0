#include "NUQOccurrence.h"

#include <tuple>

struct NUQOccurrence::Tree {
  NUQOmxSR<NUQOccurrence> root;
  NUQBaseUnknown_var context;
  /// The tops of the branches that have left it, linked through `nextLeaving_`, each with a reference.
  NUQOccurrence* stale = nullptr;
  bool isSynchronized = true;
};

/// What a product reference has to do with occurrences: the trees that it owns, and the nodes that show it.
class NUQOccurrence::Uses final : public NUQAnnex {
 public:
  ~Uses() override {
    for (NUQOccurrence* node : nodes) node->uses_ = nullptr;
    for (Tree& tree : trees) {
      NUQOccurrence* root = tree.root.Detach();
      root->nextLeaving_ = std::exchange(tree.stale, nullptr);
      Retire(root);
    }
  }

  void OnChildChanged(const NUQEntity& child) override {
    if (child.CoreType() != NUQPLMCoreType::Instance && child.CoreType() != NUQPLMCoreType::RepInstance) return;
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
  if (!reference || reference->CoreType() != NUQPLMCoreType::Reference) return;
  uses_ = &reference->Annex<Uses>();
  amongUses_ = uses_->nodes.insert(uses_->nodes.end(), this);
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

NUQOccurrence* NUQOccurrence::Child(NUQEntity* instance) {
  if (!instance || !uses_ || instance->Father() != reference_.Get()) return nullptr;
  if (instance->CoreType() != NUQPLMCoreType::Instance && instance->CoreType() != NUQPLMCoreType::RepInstance) {
    return nullptr;
  }
  const auto [entry, isNew] = children_.try_emplace(instance);
  if (!isNew) return entry->second.Get();
  try {
    entry->second = NUQOmxSR<NUQOccurrence>::Adopt(new NUQOccurrence(*tree_, this, instance, instance->Target()));
  } catch (...) {
    children_.erase(entry);
    throw;
  }
  return entry->second.Get();
}

bool NUQOccurrence::IsSynchronized() const { return tree_ && tree_->isSynchronized; }

void NUQOccurrence::Synchronize() {
  if (!tree_) return;
  tree_->isSynchronized = true;
  Retire(std::exchange(tree_->stale, nullptr));
}

void NUQOccurrence::NoteChangeOf(const NUQEntity& instance) {
  tree_->isSynchronized = false;
  auto entry = children_.extract(&instance);
  if (!entry) return;
  NUQOccurrence* top = entry.mapped().Detach();
  top->nextLeaving_ = std::exchange(tree_->stale, top);
}

void NUQOccurrence::Retire(NUQOccurrence* tops) {
  if (!tops) return;
  // The nodes queue up through `nextLeaving_`, each with one reference, so that retiring allocates nothing and freeing
  // one never frees a chain.
  NUQOccurrence* last = tops;
  while (last->nextLeaving_) last = last->nextLeaving_;
  for (NUQOccurrence* node = tops; node; node = node->nextLeaving_) {
    for (auto& [instance, child] : node->children_) last = last->nextLeaving_ = child.Detach();
    node->children_.clear();
    if (node->uses_) std::exchange(node->uses_, nullptr)->nodes.erase(node->amongUses_);
    node->tree_ = nullptr;
    node->father_ = nullptr;
    node->instance_ = nullptr;
    node->reference_ = nullptr;
  }
  for (NUQOccurrence* node = tops; node; node = node->nextLeaving_) node->MarkDestroyed();
  while (NUQOccurrence* node = tops) {
    tops = std::exchange(node->nextLeaving_, nullptr);
    std::ignore = NUQOmxSR<NUQOccurrence>::Adopt(node);
  }
}
