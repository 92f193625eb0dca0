/*
 * Answers where a stored entity stands in the product structure: its father, its reference and the
 * instances of that reference. The virtual `IsReference` of the two subclasses chooses the branch,
 * so one body serves both kinds. Single objects leave through `HandOut` with the wanted interface
 * id. Lists are gathered in full before `NUQPrdListIterator::Create` is called, so an `iterator`
 * that is not null on entry is refused only at that last step.
 */
#include "NUQPhyPrdObjectAdapt.h"

#include "NUQEntityAnswers.h"
#include "NUQPrdListIterator.h"
#include "NUQReferenceWalk.h"

using NUQEntityAnswers::HandOut;
using NUQEntityAnswers::ReferenceOf;

HRESULT NUQPhyPrdObjectAdapt::GetFatherProduct(NUQBaseUnknown*& father, const IID& iid) const {
  return HandOut(IsReference() ? nullptr : NUQEntity::Of(this).Father(), father, iid);
}

const NUQBaseUnknown* NUQPhyFatherOfInstance(const NUQBaseUnknown* object) {
  const NUQEntity* instance = NUQEntity::From(object);
  const NUQEntity* father = instance ? instance->Father() : nullptr;
  return father && !father->IsNull() ? father : nullptr;
}

// Goes up one step at most: a reference answers itself, and an instance answers its direct father,
// not the top of the whole structure.
HRESULT NUQPhyPrdObjectAdapt::GetRootFather(NUQBaseUnknown*& root, const IID& iid) const {
  return IsReference() ? GetReferenceObject(root, iid) : GetFatherProduct(root, iid);
}

// Unlike `GetFatherProduct`, this has an object for both kinds: a reference is its own reference,
// and an instance gives its target.
HRESULT NUQPhyPrdObjectAdapt::GetReferenceObject(NUQBaseUnknown*& reference, const IID& iid) const {
  const NUQEntity& entity = NUQEntity::Of(this);
  return HandOut(IsReference() ? &entity : entity.Target(), reference, iid);
}

HRESULT NUQPhyPrdObjectAdapt::FindInstance(const NUQIPrdObject* father, NUQBaseUnknown*& instance,
                                           const IID& iid) const {
  instance = nullptr;
  if (!father) return E_INVALIDARG;
  const NUQEntity* reference = ReferenceOf(this);
  if (!reference) return E_FAIL;

  // The first instance with an equal father wins, so when one father holds two instances of this
  // reference the second is not found here.
  for (const NUQEntity* candidate : reference->Instances()) {
    if (father->IsEqual(candidate->Father())) return HandOut(candidate, instance, iid);
  }
  return E_FAIL;
}

HRESULT NUQPhyPrdObjectAdapt::GetInstances(NUQIPrdIterator*& iterator, const IID& iid) const {
  if (IsNull()) return E_FAIL;
  // The object itself leads the list, followed by its own instances. Nothing is resolved to a
  // reference here, whereas `GetAllInstances` starts from the reference and leaves the object out
  // unless it is one of the instances.
  NUQListValNUQBaseUnknown_var objects{GetImpl()};
  objects.AppendAll(NUQEntity::Of(this).Instances());
  return NUQPrdListIterator::Create(std::move(objects), iid, iterator);
}

HRESULT NUQPhyPrdObjectAdapt::GetAllInstances(NUQIPrdIterator*& iterator, const IID& iid) const {
  const NUQEntity* reference = ReferenceOf(this);
  if (!reference) return E_FAIL;
  NUQListValNUQBaseUnknown_var instances;
  instances.AppendAll(reference->Instances());
  return NUQPrdListIterator::Create(std::move(instances), iid, iterator);
}

HRESULT NUQPhyPrdObjectAdapt::GetAllInstancesInContexts(const NUQListValNUQBaseUnknown_var& contexts,
                                                        NUQIPrdIterator*& iterator, const IID& iid) const {
  const NUQEntity* reference = ReferenceOf(this);
  if (!reference) return E_FAIL;

  // One walk serves all the contexts and is used only for its memory of visited references, hence
  // the empty callback. If A holds an instance b1 of B, B holds c1 of C, and an unrelated D holds
  // c2 of C, then asking C within the context A keeps c1, whose father B was visited, and drops
  // c2.
  NUQReferenceWalk walk;
  for (const NUQBaseUnknown_var& context : contexts) {
    const NUQEntity* top = ReferenceOf(context.Get());
    // One context without a reference fails the whole call, before any instance is gathered.
    if (!top) return E_INVALIDARG;
    walk.Descend(*top, [](const NUQEntity&) {});
  }
  NUQListValNUQBaseUnknown_var instances;
  // Looping over the instances, not over the contexts, lists an instance once even when several
  // contexts reach it.
  for (const NUQEntity* instance : reference->Instances()) {
    if (walk.HasVisited(instance->Father())) instances.Append(instance);
  }
  return NUQPrdListIterator::Create(std::move(instances), iid, iterator);
}

bool NUQPhyPrdObjectAdapt::IsAnInstanceOf(const NUQIPrdObject* reference) const {
  return reference && reference->IsEqual(NUQEntity::Of(this).Target());
}
