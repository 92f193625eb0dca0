// The product interfaces that occurrences answer.

#include "NUQEntityAnswers.h"
#include "NUQIInfoForRootOccurrence.h"
#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPLMNavRepOccurrence.h"
#include "NUQIPrdObject.h"
#include "NUQIProduct.h"
#include "NUQOccurrence.h"
#include "NUQPrdListIterator.h"
#include "NUQRegistration.h"

using NUQEntityAnswers::HandOut;

namespace {

template <class Interface>
class OccurrenceView : public Interface {
 protected:
  NUQOccurrence& Node() const { return NUQOccurrence::Of(this); }

  HRESULT HandOutFather(NUQIPLMNavOccurrence*& father) const {
    father = NUQIPLMNavOccurrence_var(Node().Father()).Detach();
    return father ? S_OK : E_FAIL;
  }

  /// Calls the same interface on the instance or, for a root, on the reference. E_FAIL when that is gone.
  template <class Call>
  HRESULT AskEntity(Call call) const {
    const NUQHandle<Interface> entity = Node().Instance() ? Node().Instance() : Node().Reference();
    return entity ? call(*entity) : E_FAIL;
  }
};

HRESULT HandOutNode(const NUQOccurrence* node, NUQBaseUnknown*& out, const IID& iid) {
  out = nullptr;
  return node ? node->QueryInterface(iid, out) : E_FAIL;
}

}  // namespace

class NUQEPLMNavOccurrence final : public OccurrenceView<NUQIPLMNavOccurrence> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetFather(NUQIPLMNavOccurrence*& father) const override { return HandOutFather(father); }
  HRESULT GetRelatedInstance(NUQIPLMNavInstance*& instance) const override {
    return HandOut(Node().Instance(), instance);
  }
  HRESULT GetRelatedReference(NUQIPLMNavReference*& reference) const override {
    return HandOut(Node().Reference(), reference);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMNavOccurrence, ClassKind::Stateless, NUQOccurrence::kRootLateType,
                     NUQOccurrence::kProductLateType);
NUQ_BIND_BOA(NUQIPLMNavOccurrence, NUQEPLMNavOccurrence);

class NUQEPLMNavRepOccurrence final : public OccurrenceView<NUQIPLMNavRepOccurrence> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetFather(NUQIPLMNavOccurrence*& father) const override { return HandOutFather(father); }
  HRESULT GetRelatedRepInstance(NUQIPLMNavRepInstance*& repInstance) const override {
    return HandOut(Node().Instance(), repInstance);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMNavRepOccurrence, ClassKind::Stateless, NUQOccurrence::kRepLateType);
NUQ_BIND_BOA(NUQIPLMNavRepOccurrence, NUQEPLMNavRepOccurrence);

class NUQEInfoForRootOccurrence final : public OccurrenceView<NUQIInfoForRootOccurrence> {
  NUQ_DECLARE_CLASS;

 public:
  NUQBaseUnknown_var GetContextObject() const override { return Node().RootContext(); }
};
NUQ_DEFINE_EXTENSION(NUQEInfoForRootOccurrence, ClassKind::Stateless, NUQOccurrence::kRootLateType);
NUQ_BIND_BOA(NUQIInfoForRootOccurrence, NUQEInfoForRootOccurrence);

/// The fathers of an occurrence are occurrences; about instances it answers as its entity does.
class NUQEPrdObjectOnOccurrence final : public OccurrenceView<NUQIPrdObject> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetFatherProduct(NUQBaseUnknown*& father, const IID& iid) const override {
    return HandOutNode(Node().Father(), father, iid);
  }
  HRESULT GetRootFather(NUQBaseUnknown*& root, const IID& iid) const override {
    return HandOutNode(Node().Root(), root, iid);
  }
  HRESULT GetReferenceObject(NUQBaseUnknown*& reference, const IID& iid) const override {
    return HandOut(Node().Reference(), reference, iid);
  }
  bool IsReference() const override { return false; }

  HRESULT FindInstance(const NUQIPrdObject* father, NUQBaseUnknown*& instance, const IID& iid) const override {
    return AskEntity([&](NUQIPrdObject& entity) { return entity.FindInstance(father, instance, iid); });
  }
  HRESULT GetInstances(NUQIPrdIterator*& iterator, const IID& iid) const override {
    return IsNull() ? E_FAIL : NUQPrdListIterator::Create({GetImpl()}, iid, iterator);
  }
  HRESULT GetAllInstances(NUQIPrdIterator*& iterator, const IID& iid) const override {
    return AskEntity([&](NUQIPrdObject& entity) { return entity.GetAllInstances(iterator, iid); });
  }
  HRESULT GetAllInstancesInContexts(const NUQListValNUQBaseUnknown_var& contexts, NUQIPrdIterator*& iterator,
                                    const IID& iid) const override {
    return AskEntity([&](NUQIPrdObject& entity) { return entity.GetAllInstancesInContexts(contexts, iterator, iid); });
  }

  bool IsAnInstanceOf(const NUQIPrdObject* reference) const override {
    return reference && reference->IsEqual(Node().Reference());
  }
  bool IsRoot() const override { return Node().Root() == &Node(); }
};
NUQ_DEFINE_EXTENSION(NUQEPrdObjectOnOccurrence, ClassKind::Stateless, NUQOccurrence::kRootLateType,
                     NUQOccurrence::kProductLateType);
NUQ_BIND_BOA(NUQIPrdObject, NUQEPrdObjectOnOccurrence);

/// Reads and edits the entity, and so all of its occurrences.
class NUQEProductOnOccurrence final : public OccurrenceView<NUQIProduct> {
  NUQ_DECLARE_CLASS;

 public:
  int GetChildrenCount() const override {
    return Node().Reference() ? Node().Reference()->Children(NUQPLMCoreType::Instance).Size() : 0;
  }
  HRESULT RemoveProduct(NUQIProduct* child) override {
    const NUQOccurrence* occurrence = NUQOccurrence::From(child);
    const NUQIProduct_var instance = occurrence ? NUQIProduct_var(occurrence->Instance()) : child;
    return AskEntity([&](NUQIProduct& entity) { return entity.RemoveProduct(instance.Get()); });
  }
  bool IsReference() const override { return false; }

  HRESULT GetPrdInstanceName(NUQUnicodeString& name) const override {
    return AskEntity([&](NUQIProduct& entity) { return entity.GetPrdInstanceName(name); });
  }
  HRESULT SetPrdInstanceName(const NUQUnicodeString& name) override {
    return AskEntity([&](NUQIProduct& entity) { return entity.SetPrdInstanceName(name); });
  }
  HRESULT GetPartNumber(NUQUnicodeString& partNumber) const override {
    return AskEntity([&](NUQIProduct& entity) { return entity.GetPartNumber(partNumber); });
  }
  HRESULT SetPartNumber(const NUQUnicodeString& partNumber) override {
    return AskEntity([&](NUQIProduct& entity) { return entity.SetPartNumber(partNumber); });
  }
};
NUQ_DEFINE_EXTENSION(NUQEProductOnOccurrence, ClassKind::Stateless, NUQOccurrence::kRootLateType,
                     NUQOccurrence::kProductLateType);
NUQ_BIND_BOA(NUQIProduct, NUQEProductOnOccurrence);
