#pragma once

#include <array>

#include "NUQPLMTypeH.h"
#include "PGPPropertySet.h"
#include "PrdTypedName.h"
#include "VarnholtExport.h"

/// The names under which graphic properties (PGP) and repositionings (PMR) are stored.
class VARNHOLT_EXPORT NUQPrdPGPConstants {
 public:
  /// From the first instance of an occurrence to the rest of it; it carries graphic properties.
  static const PrdSRPathName SR_ON_INST_PGP_PATH;
  static const PrdSRRole SR_ON_INST_PGP_ROLE;
  /// Ends at an object for which the legacy store may hold something.
  static const PrdSRRole OLD_PGP_PMR_POINTING_OCCURRENCE_ROLE;

  /// From the first instance of an occurrence to the rest of it; it carries a position.
  static const PrdSRPathName SR_ON_INST_PMR_PATH;
  static const PrdSRRole SR_ON_INST_PMR_ROLE;
  /// From the father of the first instance of an occurrence to the whole of it, which it makes repositionable.
  static const PrdSRPathName SR_ON_REF_PMR_PATH;
  static const PrdSRRole SR_ON_REF_PMR_ROLE;

  /// The block type and key of a position.
  static const std::string_view EXT_PMR;
  static const std::string_view ATTR_PMR;
  /// The extension and attribute that freeze the positions under an instance.
  static const std::string_view EXT_FROZEN_PMR;
  static const std::string_view ATTR_FROZEN_PMR;

  /// By rising type code. `PGPPropertySet` has another order.
  static const std::array<NUQVisPropertyType, 7> _AllPGPPropertyTypesArray;

  /// These three throw a `NUQPreconditionError` for a type that is none of the seven.
  static NUQGeomType PropertyToGeomType(NUQVisPropertyType type);
  /// The type of the extension, or of the relation's block, that holds a property.
  static const NUQPLMTypeH& PropertyToExtension(NUQVisPropertyType type);
  static std::string_view PropertyToAttribute(NUQVisPropertyType type);
};
