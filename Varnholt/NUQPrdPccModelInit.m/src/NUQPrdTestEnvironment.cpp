/*
 * Looks up an environment variable once, during static initialization, and answers from that.
 */
#include "NUQPrdTestEnvironment.h"

#include "NUQGetEnv.h"

namespace {

const bool isTestEnvironment = NUQGetEnv(kTestEnvironmentVariable) != nullptr;

}  // namespace

bool NUQPrdIsTestEnvironment() { return isTestEnvironment; }
