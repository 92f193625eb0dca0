// The classes that only attach an adaptor to ports or to their owners.

#include "NUQEPsiPLMPropertiesPsiAdaptor2.h"
#include "NUQIOmbPortsLocator.h"
#include "NUQLateTypeNames.h"
#include "NUQMBPLMNavEntityAdapter.h"
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"
#include "NUQRegistration.h"

// Neither this class nor the ones below add behaviour of their own: it comes from the adaptor, and
// the extension and binding lines decide which objects offer it under which interface. This one
// sits on the owners, while the others are attached to ports.
class NUQEPrdOmbPortsLocator final : public NUQOmbPubsLocatorAdapter {
  NUQ_DECLARE_CLASS;
};
// Both kinds of reference are listed, because either may own ports.
NUQ_DEFINE_EXTENSION(NUQEPrdOmbPortsLocator, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIOmbPortsLocator, NUQEPrdOmbPortsLocator);

class NUQEPrdOmbPortNaming final : public NUQOmbPubNamingAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdOmbPortNaming, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIOmbPortNamingInterface, NUQEPrdOmbPortNaming);

class NUQEPrdPLMNavEntityOnPort final : public NUQMBPLMNavEntityAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityOnPort, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPLMNavEntity, NUQEPrdPLMNavEntityOnPort);

// Separate from the class below because each is bound to its own interface: this one answers for
// NUQIPsiPLMPropertiesForApplication, the next for NUQIPsiPLMProperties.
class NUQEPrdPsiPLMPropertiesForApplicationOnPort final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnPort, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnPort);

class NUQEPsiPLMPropertiesWEQPort2 final : public NUQEPsiPLMPropertiesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPsiPLMPropertiesWEQPort2, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPsiPLMProperties, NUQEPsiPLMPropertiesWEQPort2);
