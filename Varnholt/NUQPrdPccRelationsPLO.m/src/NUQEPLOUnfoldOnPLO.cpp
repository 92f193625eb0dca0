#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQPLOUnfoldAdapter.h"
#include "NUQRegistration.h"

/// Unfolds a description. Unlike a snapshot, it fails on a target without representation instance that does not unfold.
class NUQEPLOUnfoldOnPLO final : public NUQPLOUnfoldAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetUnfoldedPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) override {
    Mediator()->GetPathOfFirstInstances(path);
    const NUQILinkableObject_var target = LoneTarget();
    if (!target) return path.IsEmpty() ? E_FAIL : S_OK;

    const NUQIPLOUnfold_var further = target;
    NUQListValNUQIPrdObject_var rest;
    NUQ_RETURN_IF_FAILED(further ? further->GetUnfoldedPathOfFirstInstances(rest) : E_FAIL);
    path.AppendAll(rest);
    return S_OK;
  }

  HRESULT GetRefObj(NUQILinkableObject_var& object) override {
    Mediator()->GetRefObj(object);
    if (const NUQIPLOUnfold_var further = object) NUQ_RETURN_IF_FAILED(further->GetRefObj(object));
    return S_OK;
  }

  HRESULT GetUnfoldedRoot(NUQIPrdObject_var& root) override { return Mediator()->GetRoot(root); }

  HRESULT GetUnfoldedRepInstance(NUQIPrdRepInstance_var& repInstance) override {
    Mediator()->GetRepInstance(repInstance);
    if (repInstance) return S_OK;
    const NUQIPLOUnfold_var further = LoneTarget();
    NUQ_RETURN_IF_FAILED(further ? further->GetUnfoldedRepInstance(repInstance) : E_FAIL);
    return S_OK;
  }

 private:
  /// The target of a description that has no representation instance.
  NUQILinkableObject_var LoneTarget() const {
    const NUQIPrdLinkableObjectMediator_var mediator = Mediator();
    NUQILinkableObject_var target;
    if (NUQPLOType type{}; SUCCEEDED(mediator->GetType(type)) && type == NUQPLOType::Target) {
      mediator->GetRefObj(target);
    }
    return target;
  }

  NUQILinkableObject_var PositionedTarget() const override { return LoneTarget(); }

  void FindOccurrence(const NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& occurrence) const override {
    const auto factory = NUQInstantiateComponent<NUQIPrdLinkableObjectFactory>(kPLOFactoryComponent);
    if (factory) factory->GetOccurrenceFromPathOfFirstInstances(path, occurrence);
  }
};

NUQ_DEFINE_EXTENSION(NUQEPLOUnfoldOnPLO, ClassKind::Stateless, "NUQPLOInfo");
NUQ_BIND_BOA(NUQIPLOUnfold, NUQEPLOUnfoldOnPLO);
