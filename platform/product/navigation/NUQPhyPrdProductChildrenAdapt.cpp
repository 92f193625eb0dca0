#include "NUQPhyPrdProductChildrenAdapt.h"

#include <optional>

#include "NUQEntityAnswers.h"
#include "NUQPrdListIterator.h"
#include "NUQReferenceWalk.h"

using NUQEntityAnswers::ReferenceOf;

namespace {

enum class Direction { Down, Up };

/// Whether `goal` lies in that direction from `start`; none when following `budget` instances does not tell.
std::optional<bool> Search(const NUQEntity* start, Direction direction, const NUQEntity* goal, std::size_t budget) {
  const bool descends = direction == Direction::Down;
  std::optional<bool> answer = false;
  NUQWalk<const NUQEntity*>().Run(start, [&](const NUQEntity* reference, std::vector<const NUQEntity*>& next) {
    for (const NUQEntity* instance :
         descends ? reference->Children(NUQPLMCoreType::Instance) : reference->Instances()) {
      const NUQEntity* neighbour = descends ? instance->Target() : instance->Father();
      if (neighbour == goal || --budget == 0) {
        answer = neighbour == goal ? std::optional(true) : std::nullopt;
        return NUQWalkStep::Stop;
      }
      if (neighbour) next.push_back(neighbour);
    }
    return NUQWalkStep::Descend;
  });
  return answer;
}

}  // namespace

HRESULT NUQPhyPrdProductChildrenAdapt::GetAllVisualizedChildren(NUQIPrdIterator*& iterator, const IID& iid) const {
  const NUQEntity* top = ReferenceOf(this);
  if (!top) return E_FAIL;
  NUQListValNUQBaseUnknown_var children;
  children.AppendAll(top->Children(NUQPLMCoreType::Instance));
  return NUQPrdListIterator::Create(std::move(children), iid, iterator);
}

HRESULT NUQPhyPrdProductChildrenAdapt::GetAllChildrenReferences(NUQListValNUQBaseUnknown_var& references) const {
  const NUQEntity* top = ReferenceOf(this);
  if (!top) return E_FAIL;
  NUQReferenceWalk().Descend(*top, [&](const NUQEntity& reference) {
    if (&reference != top) references.Append(&reference);
  });
  return S_OK;
}

HRESULT NUQPhyPrdProductChildrenAdapt::GetAllChildrenFirstInstances(NUQListValNUQBaseUnknown_var& instances) const {
  const NUQEntity* top = ReferenceOf(this);
  if (!top) return E_FAIL;
  NUQReferenceWalk().Descend(
      *top, [&](const NUQEntity& reference) { instances.AppendAll(reference.Children(NUQPLMCoreType::Instance)); });
  return S_OK;
}

bool NUQPhyPrdProductChildrenAdapt::HasBelow(const NUQBaseUnknown* reference) const {
  const NUQEntity* top = ReferenceOf(this);
  const NUQEntity* bottom = NUQEntity::Loaded(reference);
  if (!top || !bottom || bottom->CoreType() != NUQPLMCoreType::Reference) return false;
  // Every insertion asks this, and most insert a part: they are spared the walk's allocations.
  if (top->Children(NUQPLMCoreType::Instance).IsEmpty() || bottom->Instances().IsEmpty()) return false;

  // Either side may be huge, so they take turns with a growing budget until the smaller one is exhausted.
  for (std::size_t budget = 16;; budget *= 4) {
    if (const std::optional<bool> answer = Search(bottom, Direction::Up, top, budget)) return *answer;
    if (const std::optional<bool> answer = Search(top, Direction::Down, bottom, budget)) return *answer;
  }
}
