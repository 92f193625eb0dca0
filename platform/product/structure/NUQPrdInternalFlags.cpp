#include "NUQPrdInternalFlags.h"

NUQPrdInternalFlags::Values& NUQPrdInternalFlags::Current() {
  static constinit Values values;
  return values;
}
