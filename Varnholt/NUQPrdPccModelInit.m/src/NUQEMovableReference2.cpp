#include "NUQIMovable.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// A product reference is its own frame: it stands at the identity and cannot be moved.
class NUQEMovableReference2 final : public NUQIMovable {
  NUQ_DECLARE_CLASS;

 public:
  NUQMathTransformation GetPosition(const NUQIMovable_var&, const NUQRepMode&, bool) const override { return {}; }

  HRESULT GetAbsPosition(NUQMathTransformation& position) const override {
    position = {};
    return S_OK;
  }

  HRESULT SetPosition(const NUQMathTransformation&, const NUQIMovable_var&, const NUQRepMode&, bool) const override {
    return E_FAIL;
  }

  HRESULT SetAbsPosition(const NUQMathTransformation&) override { return E_FAIL; }

  HRESULT ApplyTransformation(const NUQMathTransformation&, const NUQIMovable_var&, const NUQRepMode&,
                              bool) const override {
    return E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEMovableReference2, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIMovable, NUQEMovableReference2);
