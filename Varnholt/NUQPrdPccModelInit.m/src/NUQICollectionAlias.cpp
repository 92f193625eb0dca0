#include "NUQICollectionAlias.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQICollectionAlias, "{8DB1E000-855C-0000-0280-030DE3000000}");
