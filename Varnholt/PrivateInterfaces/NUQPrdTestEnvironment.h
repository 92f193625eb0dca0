#pragma once

inline constexpr const char* kTestEnvironmentVariable = "RUV_TKX_IN";

/// Whether that variable was present when the module was loaded.
bool NUQPrdIsTestEnvironment();
