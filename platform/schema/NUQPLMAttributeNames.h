#pragma once

#include <array>
#include <string_view>

/// The attributes of the product schema.
namespace NUQAttr {

inline constexpr std::string_view kExternalId = "PLM_ExternalID";
inline constexpr std::string_view kMajorRevision = "majorrevision";
inline constexpr std::string_view kMinorRevision = "minorrevision";
inline constexpr std::string_view kRevision = "revision";
inline constexpr std::string_view kModified = "modified";
inline constexpr std::string_view kName = "name";

inline constexpr std::string_view kDiscipline = "V_discipline";
inline constexpr std::string_view kCustoDiscipline = "V_CustoDiscipline";
inline constexpr std::string_view kUsage = "V_usage";
inline constexpr std::string_view kNature = "V_nature";
inline constexpr std::string_view kScale = "V_Scale";

inline constexpr std::string_view kIsTerminal = "V_isTerminal";
inline constexpr std::string_view kIsManufacturable = "V_IsManufacturable";
inline constexpr std::string_view kHasInstanciationDefinition = "V_hasInstanciationDefinition";

inline constexpr std::string_view kIsJRVLControlled = "V_isJRVLControlled";
inline constexpr std::string_view kIsFixedInstance = "V_IsFixedInstance";
inline constexpr std::string_view kHasPGPRep = "V_hasPGPRep";
inline constexpr std::string_view kHasInstanciationValue = "V_hasInstanciationValue";

/// An instance's position in its father: the rotation row by row, then the translation in millimetres.
inline constexpr std::array<std::string_view, 12> kMatrix = {"V_matrix_1", "V_matrix_2",  "V_matrix_3",  "V_matrix_4",
                                                             "V_matrix_5", "V_matrix_6",  "V_matrix_7",  "V_matrix_8",
                                                             "V_matrix_9", "V_matrix_10", "V_matrix_11", "V_matrix_12"};

inline constexpr std::string_view kIsMandatory = "V_isMandatory";
inline constexpr std::string_view kIsOnceInstantiable = "V_isOnceInstantiable";
/// The late type of the main stream with which a private representation is made.
inline constexpr std::string_view kStructuredContent = "V_StructuredContent";
inline constexpr std::string_view kQualification = "V_Qualification";

inline constexpr std::string_view kFunctionalName = "V_FunctionalName";
inline constexpr std::string_view kDirection = "V_Direction";

inline constexpr std::string_view kPGPShow = "V_PGP_Show";
inline constexpr std::string_view kPGPPick = "V_PGP_Pick";
inline constexpr std::string_view kPGPOpacity = "V_PGP_Opacity";
inline constexpr std::string_view kPGPWidth = "V_PGP_Width";
inline constexpr std::string_view kPGPLineType = "V_PGP_LineType";
inline constexpr std::string_view kPGPInheritance = "V_PGP_Inheritance";
inline constexpr std::string_view kPGPColor = "V_PGP_ColorRGB";
inline constexpr std::string_view kPMRMatrix = "V_PMR_MathConventionMatrix";
inline constexpr std::string_view kPMRIsFixedContext = "V_PMR_IsFixedContextInstance";

inline constexpr std::string_view kQuantity = "V_ContQuantity";
inline constexpr std::string_view kQuantityLength = "V_ContQuantity_Length";
inline constexpr std::string_view kQuantityArea = "V_ContQuantity_Area";
inline constexpr std::string_view kQuantityVolume = "V_ContQuantity_Volume";
inline constexpr std::string_view kQuantityMass = "V_ContQuantity_Mass";
inline constexpr std::string_view kQuantityAsRequired = "V_ContQuantity_AsRequired";
inline constexpr std::string_view kMassCenter = "V_ContQuantity_MassCenter";

inline constexpr std::string_view kCADOrigin = "V_CADOrigin";
inline constexpr std::string_view kCADFileOrigin = "V_CADFileOrigin";
inline constexpr std::string_view kMappingTable = "V_PSMappingTable";

}  // namespace NUQAttr

/// Attribute values and type properties with a meaning of their own.
namespace NUQAttrValue {

inline constexpr std::string_view kUsage3DPart = "3DPart";
inline constexpr std::string_view kUsage3DShape = "3DShape";
inline constexpr std::string_view kUsageInternal3DShape = "Internal3DShape";
inline constexpr std::string_view kDisciplineDesign = "Design";
inline constexpr std::string_view kNatureDefinition = "Definition";

/// The values of "V_Scale", from the smallest to the largest.
inline constexpr std::array<std::string_view, 6> kScales = {"NanometricScale", "ExtraSmallScale", "SmallScale",
                                                            "NormalScale",     "LargeScale",      "ExtraLargeScale"};

}  // namespace NUQAttrValue

/// The names by which the modelers know the attributes of every versioned object.
struct PLMModelAttributesDefinition {
  static constexpr std::string_view ustrMajorRevision = NUQAttr::kMajorRevision;
};
