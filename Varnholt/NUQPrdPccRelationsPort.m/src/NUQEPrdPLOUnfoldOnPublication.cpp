/*
 * Forwards the unfolding questions about a port to the object that it publishes. AskPublished does
 * the work: it looks the published object up anew at each call, queries it for NUQIPLOUnfold and
 * runs the chosen method on it.
 */
#include "NUQIPLOUnfold.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdPublishedObject.h"
#include "NUQRegistration.h"

/// A port unfolds as the object that it publishes.
class NUQEPrdPLOUnfoldOnPublication final : public NUQIPLOUnfold {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetUnfoldedPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) override {
    return AskPublished(&NUQIPLOUnfold::GetUnfoldedPathOfFirstInstances, path);
  }
  HRESULT GetRefObj(NUQILinkableObject_var& object) override { return AskPublished(&NUQIPLOUnfold::GetRefObj, object); }
  HRESULT GetUnfoldedTransformation(NUQMathTransformation& position) override {
    return AskPublished(&NUQIPLOUnfold::GetUnfoldedTransformation, position);
  }
  // Evaluate is the one question that is not passed on.
  HRESULT Evaluate(NUQBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetUnfoldedOccurrence(NUQIPrdObject_var& occurrence) override {
    return AskPublished(&NUQIPLOUnfold::GetUnfoldedOccurrence, occurrence);
  }
  HRESULT GetUnfoldedRoot(NUQIPrdObject_var& root) override {
    return AskPublished(&NUQIPLOUnfold::GetUnfoldedRoot, root);
  }
  HRESULT GetUnfoldedRepInstance(NUQIPrdRepInstance_var& repInstance) override {
    return AskPublished(&NUQIPLOUnfold::GetUnfoldedRepInstance, repInstance);
  }

 private:
  // `Answer` is deduced from the method pointer and from the output argument, so the two must
  // agree on the type or the call does not compile.
  template <class Answer>
  HRESULT AskPublished(HRESULT (NUQIPLOUnfold::*operation)(Answer&), Answer& answer) const {
    const NUQIPLOUnfold_var unfold = NUQPrdPublishedObject(this);
    // E_FAIL covers both a missing published object and one that cannot unfold; `answer` is then
    // left as it was.
    return unfold ? (*unfold.*operation)(answer) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLOUnfoldOnPublication, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPLOUnfold, NUQEPrdPLOUnfoldOnPublication);
