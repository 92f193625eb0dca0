// The components to which a product document hands its providers. An application may put its own under these names.

#include "NUQPLMProvidersAdapter.h"
#include "NUQRegistration.h"

NUQ_REGISTER_CREATION("NUQPrdModelProviders", NUQMake<NUQPLMProvidersAdapter>);
NUQ_REGISTER_CREATION("NUQPrdVisuProviders", NUQMake<NUQPLMProvidersAdapter>);
NUQ_REGISTER_CREATION("NUQRepVisuProviders", NUQMake<NUQPLMProvidersAdapter>);
