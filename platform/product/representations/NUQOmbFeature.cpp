/*
 * Creates the features of a representation and binds the interfaces they answer. The definition
 * settles at creation which class a feature gets, and the extensions hang on the class: the alias
 * on the base, path access on the visible one. Each new feature is also handed to the
 * representation's content.
 */
#include "NUQOmbFeature.h"

#include "NUQIAlias.h"
#include "NUQIPathAccess.h"
#include "NUQOmbRepContent.h"
#include "NUQRegistration.h"

NUQ_DEFINE_PLAIN(NUQOmbFeature, "NUQNull");
NUQ_BIND_BOA(NUQILinkableObject, NUQOmbFeature);

class NUQEAliasOnFeature final : public NUQIAlias {
  NUQ_DECLARE_CLASS;

 public:
  NUQUnicodeString GetAlias() const override { return NUQOmxSR<NUQOmbFeature>(this)->GetDefinition().alias; }
};
NUQ_DEFINE_EXTENSION(NUQEAliasOnFeature, ClassKind::Stateless, "NUQOmbFeature");
NUQ_BIND_BOA(NUQIAlias, NUQEAliasOnFeature);

/// A feature that can be shown and picked.
class NUQOmbVisibleFeature final : public NUQOmbFeature {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbFeature;

  explicit NUQOmbVisibleFeature(Definition definition) : NUQOmbFeature(std::move(definition)) {}
};
NUQ_DEFINE_PLAIN(NUQOmbVisibleFeature, "NUQNull");

class NUQEPathAccessOnFeature final : public NUQIPathAccess {
  NUQ_DECLARE_CLASS;

 public:
  // A feature whose representation is gone yields no path. `Detach` passes the new element's
  // reference to the caller.
  NUQPathElement* GetPathElement() override { return IsNull() ? nullptr : NUQMake<NUQPathElement>(GetImpl()).Detach(); }
};
NUQ_DEFINE_EXTENSION(NUQEPathAccessOnFeature, ClassKind::Stateless, "NUQOmbVisibleFeature");
NUQ_BIND_BOA(NUQIPathAccess, NUQEPathAccessOnFeature);

NUQOmxSR<NUQOmbFeature> NUQOmbFeature::Create(const NUQBaseUnknown* representation, Definition definition) {
  NUQOmbRepContent* content = NUQOmbRepContent::Of(representation);
  if (!content) return nullptr;
  // `hasPath` is read before either branch moves the definition away.
  auto feature = NUQOmxSR<NUQOmbFeature>::Adopt(definition.hasPath ? new NUQOmbVisibleFeature(std::move(definition))
                                                                   : new NUQOmbFeature(std::move(definition)));
  // The content keeps a handle of its own, so the feature lives on when the caller drops the
  // result.
  content->AddFeature(feature);
  return feature;
}
