#include "NUQOmbFeature.h"

#include "NUQOmbRepContent.h"
#include "NUQRegistration.h"

NUQOmxSR<NUQOmbFeature> NUQOmbFeature::Create(const NUQBaseUnknown* representation, Definition definition) {
  NUQOmbRepContent* content = NUQOmbRepContent::Of(representation);
  if (!content) return nullptr;
  auto feature = NUQOmxSR<NUQOmbFeature>::Adopt(new NUQOmbFeature(std::move(definition)));
  content->AddFeature(feature);
  return feature;
}

NUQ_DEFINE_PLAIN(NUQOmbFeature, "NUQNull");
NUQ_BIND_BOA(NUQILinkableObject, NUQOmbFeature);
