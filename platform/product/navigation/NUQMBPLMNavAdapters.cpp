/*
 * Answers navigation's questions about stored entities, their children, instances, joined
 * references and representation content. The adaptors keep no state here: each call finds the
 * entity or content behind `this`. Lists are extended through AppendAll, and single neighbours go
 * out through HandOut, which also turns a neighbour into the result code.
 */
#include "NUQEntityAnswers.h"
#include "NUQEntityValues.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQKnowledgeType.h"
#include "NUQMBPLMNavEntityAdapter.h"
#include "NUQMBPLMNavInstanceAdapter.h"
#include "NUQMBPLMNavReferenceAdapter.h"
#include "NUQMBPLMNavRepInstanceAdapter.h"
#include "NUQMBPLMNavRepReferenceAdapter.h"
#include "NUQOmbRepContent.h"

using NUQEntityAnswers::AppendAll;
using NUQEntityAnswers::HandOut;

HRESULT NUQMBPLMNavEntityAdapter::GetPLMCoreType(NUQPLMCoreType& type) const {
  type = NUQEntity::Of(this).CoreType();
  return S_OK;
}

// The type's attribute list sets the order of the result. An attribute that is not writable is
// skipped before its value is read, and one whose read gives null adds nothing, so the list can be
// shorter than the type's.
HRESULT NUQMBPLMNavEntityAdapter::GetPublicAttributes(NUQListValNUQIHyxParm_var& attributes) const {
  if (IsNull()) return E_FAIL;
  const NUQEntity& entity = NUQEntity::Of(this);
  for (const NUQPLMAttribute& attribute : entity.GetType().Attributes()) {
    if (!attribute.isWritable) continue;
    if (const NUQIHyxParm_var value = NUQEntityValues::Read(entity, attribute.name)) attributes.Append(value);
  }
  return S_OK;
}

HRESULT NUQMBPLMNavEntityAdapter::GetPLMType(NUQIAdpType*& type) const {
  type = &NUQEntity::Of(this).GetType();
  return S_OK;
}

HRESULT NUQMBPLMNavEntityAdapter::GetKnowledgeType(NUQIType_var& type) const {
  type = NUQKnowledgeType::Of(&NUQEntity::Of(this).GetType());
  return S_OK;
}

// The filter's order is the order of the result: {Port, Instance} appends all ports and then all
// instances. Nothing is merged, so a type named twice is listed twice. An empty filter stands for
// `kNavigable`.
HRESULT NUQMBPLMNavReferenceAdapter::ListChildren(NUQListPtrNUQIPLMNavEntity& children,
                                                  std::span<const NUQPLMCoreType> filter) const {
  using enum NUQPLMCoreType;
  static constexpr NUQPLMCoreType kNavigable[] = {Instance, RepInstance, Port};
  if (IsNull()) return E_FAIL;
  if (filter.empty()) filter = kNavigable;
  const NUQEntity& reference = NUQEntity::Of(this);
  for (const NUQPLMCoreType type : filter) {
    if (type == RepInstance) {
      // Representation instances take this virtual step even when the filter names them
      // explicitly, so that a modeler's override applies to every listing.
      ListChildrenRepInstances(children);
    } else {
      AppendAll(reference.Children(type), children);
    }
  }
  return S_OK;
}

// An override must only append, because `children` may already hold the entities of earlier filter
// types.
void NUQMBPLMNavReferenceAdapter::ListChildrenRepInstances(NUQListPtrNUQIPLMNavEntity& children) const {
  AppendAll(NUQEntity::Of(this).Children(NUQPLMCoreType::RepInstance), children);
}

HRESULT NUQMBPLMNavReferenceAdapter::ListInstances(NUQListPtrNUQIPLMNavInstance& instances) const {
  if (IsNull()) return E_FAIL;
  AppendAll(NUQEntity::Of(this).Instances(), instances);
  return S_OK;
}

// There is no test of its own here: whatever Father() yields, null included, goes to HandOut,
// which decides the result.
HRESULT NUQMBPLMNavInstanceAdapter::GetFather(NUQIPLMNavReference*& father) const {
  return HandOut(NUQEntity::Of(this).Father(), father);
}

HRESULT NUQMBPLMNavInstanceAdapter::GetReferenceInstanceOf(NUQIPLMNavReference*& reference) const {
  return HandOut(NUQEntity::Of(this).Target(), reference);
}

HRESULT NUQMBPLMNavRepReferenceAdapter::ListInstances(NUQListPtrNUQIPLMNavRepInstance& instances) const {
  if (IsNull()) return E_FAIL;
  AppendAll(NUQEntity::Of(this).Instances(), instances);
  return S_OK;
}

HRESULT NUQMBPLMNavRepReferenceAdapter::RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                                                     NUQBaseUnknown*& container) const {
  const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
  // Without content there is nothing to search; otherwise the content's own lookup decides the
  // result.
  return content ? content->RetrieveContainer(name, iid, container) : E_FAIL;
}

HRESULT NUQMBPLMNavRepReferenceAdapter::GetContentKind(NUQPLMAuthoringStreamDescriptorKind& kind) const {
  using enum NUQPLMAuthoringStreamDescriptorKind;
  const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
  // The content must be tested before its streams are touched. `kind` is written only once a main
  // stream is known to exist.
  if (!content || !content->streams.Main()) return E_FAIL;
  kind = content->streams.IsForeign() ? NonORMEX : ORMEX;
  return S_OK;
}

HRESULT NUQMBPLMNavRepReferenceAdapter::IsOnceInstantiable() const {
  // The object's own NUQIPLMClientCoreRepReference decides, so navigation follows the same rule as
  // that interface.
  return NUQIPLMClientCoreRepReference_var(this)->IsOnceInstantiable();
}

HRESULT NUQMBPLMNavRepInstanceAdapter::GetFather(NUQIPLMNavReference*& father) const {
  return HandOut(NUQEntity::Of(this).Father(), father);
}

HRESULT NUQMBPLMNavRepInstanceAdapter::GetRepReferenceInstanceOf(NUQIPLMNavRepReference*& reference) const {
  return HandOut(NUQEntity::Of(this).Target(), reference);
}
