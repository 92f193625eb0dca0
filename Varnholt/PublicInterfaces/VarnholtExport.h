#pragma once

/// Marks what libVarnholt.so exports; everything else in it is hidden.
#define VARNHOLT_EXPORT __attribute__((visibility("default")))
