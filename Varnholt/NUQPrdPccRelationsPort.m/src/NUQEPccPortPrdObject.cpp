/*
 * Lets a port answer the product-structure interface although it takes no part in instantiation.
 * The one navigation that can succeed goes upward, through NUQIPLMPort to the owner; the queries
 * about references and instances answer E_NOTIMPL or a fixed value and leave their output
 * arguments alone.
 */
#include "NUQIPLMPort.h"
#include "NUQIPrdObject.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// In the product structure a port is a reference that is never instantiated, and whose father is its owner.
class NUQEPccPortPrdObject final : public NUQIPrdObject {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetFatherProduct(NUQBaseUnknown*& father, const IID& iid) const override {
    // Cleared first, so that the early returns below leave the caller a null pointer instead of a
    // stale one.
    father = nullptr;
    const NUQIPLMPort_var port = this;
    if (!port) return E_FAIL;
    NUQBaseUnknown_var owner;
    NUQ_RETURN_IF_FAILED(port->GetOwnerReference(owner));
    // A successful call that yields no owner still counts as a failure.
    return owner ? owner->QueryInterface(iid, father) : E_FAIL;
  }
  // The climb stops at the owner and does not go on to the owner's own fathers.
  HRESULT GetRootFather(NUQBaseUnknown*& root, const IID& iid) const override { return GetFatherProduct(root, iid); }

  HRESULT GetReferenceObject(NUQBaseUnknown*&, const IID&) const override { return E_NOTIMPL; }
  bool IsReference() const override { return true; }
  HRESULT FindInstance(const NUQIPrdObject*, NUQBaseUnknown*&, const IID&) const override { return E_NOTIMPL; }
  HRESULT GetInstances(NUQIPrdIterator*&, const IID&) const override { return E_NOTIMPL; }
  HRESULT GetAllInstances(NUQIPrdIterator*&, const IID&) const override { return E_NOTIMPL; }
  HRESULT GetAllInstancesInContexts(const NUQListValNUQBaseUnknown_var&, NUQIPrdIterator*&, const IID&) const override {
    return E_NOTIMPL;
  }
  bool IsAnInstanceOf(const NUQIPrdObject*) const override { return false; }
  bool IsRoot() const override { return false; }
};
NUQ_DEFINE_EXTENSION(NUQEPccPortPrdObject, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPrdObject, NUQEPccPortPrdObject);
