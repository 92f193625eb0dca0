/*
 * Maps each graphic property type to the extension type and attribute that store it, and defines
 * the relation names, roles and attribute names used for PGP and PMR storage. The mapping comes
 * from one table, searched by StorageOf, so the extension and the attribute of a property stay
 * together in one row. _AllPGPPropertyTypesArray lists the same seven types separately; a new
 * property needs an entry in both places.
 */
#include "NUQPrdPGPConstants.h"

#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQSemanticRelationNames.h"

namespace {

using enum NUQVisPropertyType;

struct Storage {
  NUQVisPropertyType type;
  NUQPLMTypeH extension;
  std::string_view attribute;
};

const Storage& StorageOf(NUQVisPropertyType type) {
  // Built on the first call and kept until the program ends, which is what lets
  // PropertyToExtension hand out a reference into it.
  static const Storage kStorages[] = {
      {Color, NUQPLMTypeH(NUQTypeName::kPGPColorExtension), NUQAttr::kPGPColor},
      {Opacity, NUQPLMTypeH(NUQTypeName::kPGPOpacityExtension), NUQAttr::kPGPOpacity},
      {LineType, NUQPLMTypeH(NUQTypeName::kPGPLineTypeExtension), NUQAttr::kPGPLineType},
      {Width, NUQPLMTypeH(NUQTypeName::kPGPWidthExtension), NUQAttr::kPGPWidth},
      {Inheritance, NUQPLMTypeH(NUQTypeName::kPGPInheritanceExtension), NUQAttr::kPGPInheritance},
      {Show, NUQPLMTypeH(NUQTypeName::kPGPShowExtension), NUQAttr::kPGPShow},
      {Pick, NUQPLMTypeH(NUQTypeName::kPGPPickExtension), NUQAttr::kPGPPick},
  };
  for (const Storage& storage : kStorages) {
    if (storage.type == type) return storage;
  }
  // Reached only by a type that has no row above.
  NUQOmxAssertImpl(R"(!"Programmer error")");
}

}  // namespace

// constinit requires these to be initialised at compile time, so static initialisers in other
// files can use them without depending on order.
constinit const PrdSRPathName NUQPrdPGPConstants::SR_ON_INST_PGP_PATH{NUQSRPathName::kGraphicOverride};
constinit const PrdSRRole NUQPrdPGPConstants::SR_ON_INST_PGP_ROLE{NUQSRRole::kGraphicOverride};
constinit const PrdSRRole NUQPrdPGPConstants::OLD_PGP_PMR_POINTING_OCCURRENCE_ROLE{NUQSRRole::kLegacyOverride};
constinit const PrdSRPathName NUQPrdPGPConstants::SR_ON_INST_PMR_PATH{NUQSRPathName::kPosition};
constinit const PrdSRRole NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE{NUQSRRole::kPosition};
constinit const PrdSRPathName NUQPrdPGPConstants::SR_ON_REF_PMR_PATH{NUQSRPathName::kRepositionability};
constinit const PrdSRRole NUQPrdPGPConstants::SR_ON_REF_PMR_ROLE{NUQSRRole::kRepositionability};
constinit const std::string_view NUQPrdPGPConstants::EXT_PMR = NUQTypeName::kPMRRepositionableExtension;
constinit const std::string_view NUQPrdPGPConstants::ATTR_PMR = NUQAttr::kPMRMatrix;
constinit const std::string_view NUQPrdPGPConstants::EXT_FROZEN_PMR = NUQTypeName::kPMRFixedContextExtension;
constinit const std::string_view NUQPrdPGPConstants::ATTR_FROZEN_PMR = NUQAttr::kPMRIsFixedContext;

constinit const std::array<NUQVisPropertyType, 7> NUQPrdPGPConstants::_AllPGPPropertyTypesArray = {
    Color, Opacity, LineType, Width, Inheritance, Show, Pick};

NUQGeomType NUQPrdPGPConstants::PropertyToGeomType(NUQVisPropertyType type) {
  const auto& types = _AllPGPPropertyTypesArray;
  NUQOmxAssert(std::find(types.begin(), types.end(), type) != types.end(), R"(!"Not a PGP property type")");
  // Show and Pick map to Global, the other five to Assembly; Color, for example, gives Assembly.
  return type == Show || type == Pick ? NUQGeomType::Global : NUQGeomType::Assembly;
}

const NUQPLMTypeH& NUQPrdPGPConstants::PropertyToExtension(NUQVisPropertyType type) {
  return StorageOf(type).extension;
}

std::string_view NUQPrdPGPConstants::PropertyToAttribute(NUQVisPropertyType type) { return StorageOf(type).attribute; }
