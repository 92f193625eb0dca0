#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQPLOUnfoldAdapter.h"
#include "NUQRegistration.h"

/// Unfolds a description. Unlike a snapshot, it fails on a target without representation instance that does not unfold.
class NUQEPLOUnfoldOnPLO final : public NUQPLOUnfoldAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetUnfoldedPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) override {
    // A description always has a path, maybe empty, which the next lines test.
    std::ignore = Mediator()->GetPathOfFirstInstances(path);
    const NUQILinkableObject_var target = LoneTarget();
    if (!target) return path.IsEmpty() ? E_FAIL : S_OK;

    const NUQIPLOUnfold_var further = target;
    NUQListValNUQIPrdObject_var rest;
    NUQ_RETURN_IF_FAILED(further ? further->GetUnfoldedPathOfFirstInstances(rest) : E_FAIL);
    path.AppendAll(rest);
    return S_OK;
  }

  HRESULT GetRefObj(NUQILinkableObject_var& object) override {
    // A description answers its target, maybe none, which the next line tests.
    std::ignore = Mediator()->GetRefObj(object);
    if (const NUQIPLOUnfold_var further = object) NUQ_RETURN_IF_FAILED(further->GetRefObj(object));
    return S_OK;
  }

  HRESULT GetUnfoldedRoot(NUQIPrdObject_var& root) override { return Mediator()->GetRoot(root); }

  HRESULT GetUnfoldedRepInstance(NUQIPrdRepInstance_var& repInstance) override {
    // A description answers its representation instance, maybe none, which the next line tests.
    std::ignore = Mediator()->GetRepInstance(repInstance);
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
      // Only a target description has a referenced object; else it stays null.
      std::ignore = mediator->GetRefObj(target);
    }
    return target;
  }

  NUQILinkableObject_var PositionedTarget() const override { return LoneTarget(); }

  void FindOccurrence(const NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& occurrence) const override {
    const auto factory = NUQInstantiateComponent<NUQIPrdLinkableObjectFactory>(kPLOFactoryComponent);
    // A path without an occurrence leaves the handle null, which is the answer.
    if (factory) std::ignore = factory->GetOccurrenceFromPathOfFirstInstances(path, occurrence);
  }
};

NUQ_DEFINE_EXTENSION(NUQEPLOUnfoldOnPLO, ClassKind::Stateless, "NUQPLOInfo");
NUQ_BIND_BOA(NUQIPLOUnfold, NUQEPLOUnfoldOnPLO);
