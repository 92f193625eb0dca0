/*
 * Holds the request in one flag for the process, which nothing here resets.
 */
#include "NUQPublicationRedrawListener.h"

namespace {

constinit bool isRegistered = false;

}  // namespace

void NUQPublicationRedrawListener::InstantiateAndRegister() { isRegistered = true; }

bool NUQPublicationRedrawListener::IsRegistered() { return isRegistered; }
