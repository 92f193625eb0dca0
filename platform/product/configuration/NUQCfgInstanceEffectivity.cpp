/*
 * Implements the effectivity of product instances through three stateless extensions that share
 * one annex on the entity. The annex holds the expression and whether its dependencies are loaded.
 * Unloading only lowers that flag, which blocks reading and writing the expression until
 * LoadDependencies raises it again.
 */
#include "NUQCfgSessionLoadServices.h"
#include "NUQEntity.h"
#include "NUQICfgFilterable.h"
#include "NUQICfgFilterableAuthoring.h"
#include "NUQRegistration.h"

namespace {

struct Effectivity : NUQAnnex {
  // Copies the flag along with the expression, so a copy of an unloaded instance starts unloaded
  // too.
  void CopyTo(NUQEntity& copy) const override { copy.Annex<Effectivity>() = *this; }
  std::unique_ptr<NUQAnnex> Snapshot() const override { return std::make_unique<Effectivity>(*this); }

  NUQICfgEffectivityExpression_var expression;
  // True from the start, so an annex created by the first SetEffectivity does not lock the
  // instance.
  bool areDependenciesLoaded = true;
};

const Effectivity* EffectivityOf(const NUQBaseUnknown* instance) {
  return NUQEntity::Of(instance).FindAnnex<Effectivity>();
}

bool IsAccessible(const NUQBaseUnknown* instance) {
  const Effectivity* effectivity = EffectivityOf(instance);
  // An instance without an annex was never unloaded, and so counts as loaded.
  return !instance->IsNull() && (!effectivity || effectivity->areDependenciesLoaded);
}

}  // namespace

class NUQECfgFilterableOnInstance final : public NUQICfgFilterable {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT HasEffectivity() const override {
    if (IsNull()) return E_FAIL;
    const Effectivity* effectivity = EffectivityOf(this);
    // The annex alone proves nothing, since UnloadDependencies can create one without an
    // expression. The flag is not consulted, so this answers for an unloaded instance as well.
    return effectivity && effectivity->expression ? S_OK : S_FALSE;
  }

  HRESULT GetEffectivityExpression(NUQCfgDiversityDomain domain,
                                   NUQICfgEffectivityExpression_var& expression) const override {
    // Cleared first, so that no failure leaves the caller with an earlier expression.
    expression = nullptr;
    if (!IsAccessible(this)) return E_FAIL;
    // HasEffectivity must be tested first: it guarantees the annex and the expression that the
    // second operand dereferences.
    if (HasEffectivity() != S_OK || EffectivityOf(this)->expression->GetDomain() != domain) return S_FALSE;
    expression = EffectivityOf(this)->expression;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQECfgFilterableOnInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQICfgFilterable, NUQECfgFilterableOnInstance);

class NUQECfgAuthoringOnInstance final : public NUQICfgFilterableAuthoring {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetEffectivity(const NUQICfgOperationInput* input) override {
    // A null input and an input that yields no expression end alike in E_INVALIDARG, which takes
    // precedence over the E_FAIL of an unloaded instance.
    const NUQICfgEffectivityExpression_var expression = input ? input->GetExpression() : nullptr;
    if (!expression) return E_INVALIDARG;
    if (!IsAccessible(this)) return E_FAIL;
    NUQEntity::Of(this).Annex<Effectivity>().expression = expression;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQECfgAuthoringOnInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQICfgFilterableAuthoring, NUQECfgAuthoringOnInstance);

class NUQECfgPLMEntityOnInstance final : public NUQICfgPLMEntity {
  NUQ_DECLARE_CLASS;

 public:
  bool AreDependenciesLoaded() const override { return IsAccessible(this); }

  HRESULT UnloadDependencies() override {
    if (IsNull()) return E_FAIL;
    // Creates the annex if need be, so that an instance without an effectivity can be unloaded too
    // and then refuses SetEffectivity.
    NUQEntity::Of(this).Annex<Effectivity>().areDependenciesLoaded = false;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQECfgPLMEntityOnInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQICfgPLMEntity, NUQECfgPLMEntityOnInstance);

HRESULT NUQCfgSessionLoadServices::LoadDependencies(NUQICfgPLMEntity* entity) {
  const NUQEntity* loaded = NUQEntity::Loaded(entity);
  if (!loaded) return E_INVALIDARG;
  // Without an annex there is no lowered flag to raise, so success is the right answer and none is
  // created.
  if (auto* effectivity = loaded->FindAnnex<Effectivity>()) effectivity->areDependenciesLoaded = true;
  return S_OK;
}
