#pragma once

#include "PrdTypedName.h"
#include "VarnholtExport.h"

/// The names under which positioning links are stored.
class VARNHOLT_EXPORT NUQPrdPositioningSpecConstants {
 public:
  /// The semantic relation from an instance to the reference with respect to which it is positioned.
  static const PrdSRPathName SR_POSSPEC_PATH;
  static const PrdSRRole SR_POSSPEC_ROLE;
  /// The relation from a reference to its positioning-architecture target.
  static const PrdRelationName REL_POSARCH_NAME;
};
