/*
 * Reads and writes the blocks of a relation through an object that holds only a facade of it. Each
 * call asks the facade for the relation again, so attributes bound earlier turn to E_FAIL when the
 * relation goes.
 */
#include "NUQIPCCSRAttributes.h"

#include "NUQSemanticRelation.h"

namespace {

class BoundAttributes final : public NUQIPCCSRAttributes {
 public:
  explicit BoundAttributes(PLMLinkFacade link) : link_(std::move(link)) {}

  HRESULT GetBlock(const NUQPLMTypeH& type, NUQOmxKeyValueBlock& block) const override {
    const NUQSemanticRelation* relation = link_.GetRelation();
    if (!relation) return E_FAIL;
    for (const auto& [candidate, stored] : relation->blocks) {
      if (candidate != type) continue;
      block = stored;
      return S_OK;
    }
    return S_FALSE;
  }

  HRESULT SetBlock(const NUQPLMTypeH& type, NUQOmxKeyValueBlock block) override {
    NUQSemanticRelation* relation = link_.GetRelation();
    if (!relation) return E_FAIL;
    // Erasing first keeps one block for each type. An empty block ends as a removal, and another
    // one goes to the end of the list.
    std::erase_if(relation->blocks, [&](const auto& entry) { return entry.first == type; });
    if (!block.IsEmpty()) relation->blocks.emplace_back(type, std::move(block));
    return S_OK;
  }

 private:
  PLMLinkFacade link_;
};

}  // namespace

HRESULT NUQIPCCSRAttributes::Bind(const PLMLinkFacade& relation, NUQIPCCSRAttributes_var& attributes) {
  attributes = relation ? NUQMake<BoundAttributes>(relation) : nullptr;
  return attributes ? S_OK : E_FAIL;
}

bool NUQIPCCSRAttributes::HoldsNothing(const PLMLinkFacade& relation) noexcept {
  // A broken relation gives false as well, so false does not prove that there are blocks.
  const NUQSemanticRelation* stored = relation.GetRelation();
  return stored && stored->blocks.empty();
}
