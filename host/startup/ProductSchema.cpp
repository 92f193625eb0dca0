#include "ProductSchema.h"

#include "NUQITypeDictionary.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMType.h"
#include "NUQPLMTypeNames.h"
#include "NUQParmDictionary.h"

namespace {

using namespace NUQAttr;
using namespace NUQTypeName;
using Attributes = std::vector<NUQPLMAttribute>;
using Kind = NUQOmxAny::Kind;

NUQPLMAttribute Text(std::string_view name) { return {.name = name}; }

NUQPLMAttribute Flag(std::string_view name, bool initialValue = false) {
  return {.name = name, .kind = Kind::Boolean, .initialValue = initialValue};
}

NUQPLMAttribute Real(std::string_view name, std::string_view magnitude = {}) {
  return {.name = name, .kind = Kind::Double, .valueType = magnitude};
}

NUQPLMAttribute Controlled(NUQPLMAttribute attribute) {
  attribute.isWritable = false;
  return attribute;
}

NUQPLMAttribute Several(NUQPLMAttribute attribute) {
  attribute.isMultiValued = true;
  return attribute;
}

Attributes operator+(Attributes left, const Attributes& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

Attributes OfEveryEntity() {
  return {{.name = kExternalId, .isIdentifying = true, .maxLength = 100},
          Controlled({.name = kModified, .kind = Kind::Date}),
          Controlled(Text(kDiscipline))};
}

Attributes OfEveryReference() {
  return OfEveryEntity() + Attributes{{.name = kMajorRevision, .isIdentifying = true},
                                      {.name = kMinorRevision, .isIdentifying = true},
                                      {.name = kScale, .valueType = kScaleEnum},
                                      Controlled(Text(kCustoDiscipline)),
                                      Controlled(Text(kUsage)),
                                      Controlled(Text(kNature)),
                                      Controlled(Flag(kHasPGPRep))};
}

Attributes OfEveryInstance() {
  return OfEveryEntity() + Attributes{Controlled(Flag(kIsJRVLControlled, true)), Controlled(Flag(kHasPGPRep))};
}

void DeclareRoot(std::string_view name, NUQPLMCoreType coreType, Attributes attributes = {}) {
  NUQPLMType::Declare({.name = name, .coreType = coreType, .attributes = std::move(attributes)});
}

void DeclareSubtype(std::string_view name, std::string_view base) { NUQPLMType::Declare({.name = name, .base = base}); }

void DeclareExtension(std::string_view name, Attributes attributes) {
  DeclareRoot(name, NUQPLMCoreType::Extension, std::move(attributes));
}

void DeclareProducts() {
  DeclareRoot(kReference, NUQPLMCoreType::Reference,
              OfEveryReference() + Attributes{Controlled(Flag(kIsTerminal)), Flag(kIsManufacturable),
                                              Controlled(Flag(kHasInstanciationDefinition)),
                                              Controlled(Flag(kHasInstanciationValue))});
  DeclareSubtype(kReferenceExtPos, kReference);
  DeclareSubtype(kAxisSystemReference, kReference);
  DeclareSubtype(kShellAxisSystemReference, kAxisSystemReference);

  Attributes ofInstance =
      OfEveryInstance() + Attributes{Controlled(Flag(kIsFixedInstance)), Controlled(Flag(kHasInstanciationValue))};
  for (const std::string_view coefficient : kMatrix) ofInstance.push_back(Controlled(Real(coefficient)));
  DeclareRoot(kInstance, NUQPLMCoreType::Instance, std::move(ofInstance));

  DeclareRoot(kConnection, NUQPLMCoreType::Connection, OfEveryEntity());
  DeclareRoot(kPositioningArch, NUQPLMCoreType::Relation);
}

void DeclarePorts() {
  DeclareRoot(kPort, NUQPLMCoreType::Port,
              OfEveryEntity() + Attributes{Controlled(Text(kFunctionalName)), Controlled(Text(kDirection)),
                                           Controlled(Text(kUsage)), Controlled(Text(kCustoDiscipline))});
}

void DeclareRepresentations() {
  const Attributes ofReference =
      OfEveryReference() + Attributes{Controlled(Flag(kIsMandatory)), Controlled(Flag(kIsOnceInstantiable))};
  DeclareRoot(kRepReference, NUQPLMCoreType::RepReference, ofReference);
  DeclareRoot(kXCADAssemblyRepReference, NUQPLMCoreType::RepReference, ofReference);
  DeclareRoot(kPrivateRepReference, NUQPLMCoreType::RepReference,
              ofReference + Attributes{Controlled(Text(kStructuredContent))});
  DeclareSubtype(k3DShape, kRepReference);
  DeclareSubtype(kDistillerRepReference, kRepReference);

  for (const std::string_view name : {kRepInstance, kPrivateRepInstance, kXCADAssemblyRepInstance}) {
    DeclareRoot(name, NUQPLMCoreType::RepInstance, OfEveryInstance() + Attributes{Controlled(Text(kQualification))});
  }
}

void DeclareQualification() {
  for (const std::string_view name :
       {kQualificationProfile, kEssentialProfile, kPrioritizedProfile, kQualificationEntry}) {
    DeclareRoot(name, NUQPLMCoreType::BusinessObject, {Text(kName)});
  }
  DeclareRoot(kProfileToSpecializedProfile, NUQPLMCoreType::Relation);
  DeclareRoot(kSpecializedProfileToEntry, NUQPLMCoreType::Relation);
  DeclareRoot(kQualificationRelation, NUQPLMCoreType::Relation, {Text(kName)});
  DeclareSubtype(kQualificationAllRep, kQualificationRelation);
}

void DeclareOverrides() {
  DeclareExtension(kPGPShowExtension, {{.name = kPGPShow, .kind = Kind::Boolean}});
  DeclareExtension(kPGPPickExtension, {{.name = kPGPPick, .kind = Kind::Boolean}});
  DeclareExtension(kPGPOpacityExtension, {{.name = kPGPOpacity, .kind = Kind::Integer}});
  DeclareExtension(kPGPWidthExtension, {{.name = kPGPWidth, .kind = Kind::Integer}});
  DeclareExtension(kPGPLineTypeExtension, {{.name = kPGPLineType, .kind = Kind::Integer}});
  DeclareExtension(kPGPInheritanceExtension, {{.name = kPGPInheritance, .kind = Kind::Integer}});
  DeclareExtension(kPGPColorExtension, {Several({.name = kPGPColor, .kind = Kind::Integer})});

  DeclareExtension(kPMRRepositionableExtension, {Several(Real(kPMRMatrix))});
  DeclareExtension(kPMRFixedContextExtension, {Flag(kPMRIsFixedContext)});
  DeclareExtension(kDeformableExtension, {});
}

void DeclareContinuousQuantities() {
  NUQPLMType::Declare({.name = kContinuousQuantityInstance,
                       .base = kInstance,
                       .hasOwnLateType = true,
                       .attributes = {Real(kQuantityLength, kLength),
                                      Real(kQuantityArea, kArea),
                                      Real(kQuantityVolume, kVolume),
                                      Real(kQuantityMass, kMass),
                                      {.name = kQuantityAsRequired, .kind = Kind::Boolean, .isUnsetWhenFalse = true}}});
  DeclareExtension(kLengthExtension, {Real(kQuantity, kLength)});
  DeclareExtension(kAreaExtension, {Real(kQuantity, kArea)});
  DeclareExtension(kVolumeExtension, {Real(kQuantity, kVolume)});
  DeclareExtension(kMassExtension, {Real(kQuantity, kMass)});
  DeclareExtension(kMassCenterExtension, {Several(Real(kMassCenter, kLength))});
}

void DeclareExternalCAD() {
  DeclareExtension(kXCADExtension, {Text(kCADOrigin), Text(kCADFileOrigin)});
  DeclareExtension(kXCADRepExtension, {Text(kCADOrigin), Text(kCADFileOrigin), Text(kMappingTable)});
}

void DeclareKnowledge() {
  const NUQHandle<NUQITypeDictionary> dictionary = NUQGlobalFunctions::GetTypeDictionary();
  NUQIType_var scales;
  // The schema is declared once, at start-up, into an empty dictionary.
  std::ignore = NUQHandle<NUQITypeDictionaryInternal>(dictionary)
                    ->CreateType({.name = kScaleEnum,
                                  .nlsName = kScaleEnum,
                                  .father = NUQParmDictionary::StringType(),
                                  .enumerators = {NUQAttrValue::kScales.begin(), NUQAttrValue::kScales.end()}},
                                 scales);
  std::ignore = dictionary->AddTypeForPackage(scales, kPackage);
  dictionary->SetPackageLibrary("PRODUCT_Types", "NUQPackagePrdTypesLibrary");
}

}  // namespace

void VarnholtHost::DeclareProductSchema() {
  DeclareProducts();
  DeclarePorts();
  DeclareRepresentations();
  DeclareQualification();
  DeclareOverrides();
  DeclareContinuousQuantities();
  DeclareExternalCAD();
  DeclareKnowledge();
}
