#include "NUQIPLMClientCoreModelerInitialisation.h"
#include "NUQObject.h"
#include "NUQPrdServicesKnowledge.h"
#include "NUQPublicationRedrawListener.h"
#include "NUQRegistration.h"

/// Prepares the product modeler when the application starts.
class NUQEPrdPRODUCTModelerInit final : public NUQPLMClientCoreModelerInitialisationAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  void InitializeModeler() override {
    // The methods are declared again when a library of the vocabulary loads.
    std::ignore = NUQPrdServicesKnowledge::DeclareZmoMethodsForProducts();
    NUQPublicationRedrawListener::InstantiateAndRegister();
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPRODUCTModelerInit, ClassKind::Stateless, "PRODUCT_INIT");
NUQ_BIND_BOA(NUQIPLMClientCoreModelerInitialisation, NUQEPrdPRODUCTModelerInit);
NUQ_REGISTER_CREATION("PRODUCT_INIT", [] { return NUQMake<NUQObject>("PRODUCT_INIT"); });
