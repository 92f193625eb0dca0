#include "NUQIPrdNameServer.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrdNameServer, "{A4D99172-CE07-4D34-BCD9-00929226B4D7}");
