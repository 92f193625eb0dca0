#include "NUQIPrdInstancesMgmt.h"

#include "NUQRegistration.h"

NUQ_DEFINE_INTERFACE(NUQIPrdInstancesMgmt, "{34CC4811-4EDF-4012-9F9B-13402060DA7E}");
