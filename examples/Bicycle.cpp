// Builds a bicycle whose two wheels share one sub-assembly, and shows what can be done with it.

#include <iomanip>
#include <iostream>
#include <stdexcept>

#include "NUQError.h"
#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"
#include "NUQIMovable.h"
#include "NUQIPLMClientCorePaste.h"
#include "NUQIPLMIdentifierSet.h"
#include "NUQIPLMPorts.h"
#include "NUQIPLMPrdFactory.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPrdDeformabilityTarget.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIPrdRepresentationFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCorePath.h"
#include "NUQPLMCopyServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdOccPositionServices.h"
#include "NUQPsiPLMFactory.h"
#include "NUQRootOccurrenceMgr.h"
#include "VarnholtHost.h"

namespace {

/// A reference or an instance. A handle casts to any other interface of its object on assignment.
using Product = NUQIPLMProducts_var;

/// Why the last operation failed.
std::string LastMessage() {
  // There may be no recorded error even after a failure, hence the general text.
  const NUQErrorPtr error = NUQError::NUQGetLastError();
  return error ? error->GetNLSMessage().Utf8() : "The operation failed.";
}

void Require(HRESULT result) {
  if (FAILED(result)) throw std::runtime_error(LastMessage());
}

std::string NameOf(const NUQIPLMIdentifierSet_var& object) { return object->Identifier().Utf8(); }

Product CreateReference(std::string_view name) {
  const auto factory = NUQPsiPLMFactory::CreateFactoryObject<NUQIPLMPrdFactory>();
  const NUQIType_var type = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kReference);
  const NUQIHyxParm_var title = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(NUQAttr::kExternalId, name);

  Product reference;
  Require(factory->CreateProductReferenceFromTypeWithParameters(type, {title}, {}, nullptr, {}, reference));
  return reference;
}

/// Instantiates `reference` under `father`, at a position in millimetres.
Product Place(const Product& father, const Product& reference, const NUQMathVector& position = {}) {
  NUQBaseUnknown_var instance;
  Require(father->AddProduct(reference.Get(), instance.Out()));
  Require(NUQIMovable_var(instance)->SetAbsPosition(NUQMathTransformation(position)));
  return instance;
}

/// The references and instances that the steps below work on.
struct Bicycle {
  Product root = CreateReference("Bicycle");
  Product frame = CreateReference("Frame");
  Product wheel = CreateReference("Wheel");
  Product hub = CreateReference("Hub");
  Product rearWheel;
  Product frontWheel;
  // The one hub instance in the wheel's reference. It appears under both wheels, so naming a
  // single place in the bicycle takes a path of two: a wheel instance, then this.
  Product hubInWheel;
};

Bicycle Assemble() {
  Bicycle bicycle;
  const Product nut = CreateReference("Nut");
  // One nut reference gives two instances in the hub; with one hub per wheel and two wheels, the
  // bicycle shows 2 x 1 x 2 = 4 nuts.
  Place(bicycle.hub, nut, {0, -60, 0});
  Place(bicycle.hub, nut, {0, 60, 0});
  Place(bicycle.wheel, CreateReference("Rim"));
  bicycle.hubInWheel = Place(bicycle.wheel, bicycle.hub);

  Place(bicycle.root, bicycle.frame, {420, 0, 280});
  Place(bicycle.root, CreateReference("Saddle"), {230, 0, 950});
  bicycle.rearWheel = Place(bicycle.root, bicycle.wheel, {0, 0, 340});
  bicycle.frontWheel = Place(bicycle.root, bicycle.wheel, {1020, 0, 340});
  return bicycle;
}

/// Prints what lies under a product, each with its position in the whole.
void PrintChildren(const Product& product, const NUQMathTransformation& position = {}, int depth = 1) {
  NUQIPrdIterator_var children;
  Require(product->Iterator(children.Out()));
  for (const NUQBaseUnknown_var& child : children->TakeRest()) {
    // The father's transformation stands on the left, as the child's position is given in the
    // father's axes. A nut at (0, -60, 0) in the hub, which sits at the wheel's origin, comes out
    // at (1020, -60, 340) under the front wheel.
    const NUQMathTransformation inWhole = position * NUQIMovable_var(child)->GetPosition();
    std::cout << std::left << std::setw(16) << std::string(2 * depth, ' ') + NameOf(child) << inWhole.GetVector()
              << '\n';
    // The recursion ends at a product without children. A shared reference is walked once for each
    // of its instances, so the wheel's content is printed twice, at different positions.
    PrintChildren(child, inWhole, depth + 1);
  }
}

void ShowStructure(const Bicycle& bicycle) {
  std::cout << NameOf(bicycle.root) << '\n';
  PrintChildren(bicycle.root);
}

/// The wheels share one hub instance, yet only the rear one moves.
void ShowRepositioning(const Bicycle& bicycle) {
  const auto targets = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  // The permission belongs to the hub instance within the wheel, and comes first. The position
  // below is kept for the path from the rear wheel to the hub, so the front hub remains at (1020,
  // 0, 340).
  Require(targets->MakePMRRepositionable({bicycle.hubInWheel})->SetRepositionable());
  const auto rearHub = targets->MakePMRTarget({bicycle.rearWheel, bicycle.hubInWheel});
  Require(rearHub->SetPosition(NUQMathTransformation(NUQMathVector{0, 6, 0})));

  std::cout << "\nAfter shifting the rear hub sideways, the hub is at:\n";
  for (const Product& wheel : {bicycle.rearWheel, bicycle.frontWheel}) {
    NUQMathTransformation position;
    Require(NUQPrdOccPositionServices::GetAbsPosition({NUQNavInstanceSR(wheel), NUQNavInstanceSR(bicycle.hubInWheel)},
                                                      position));
    std::cout << "  " << position.GetVector() << " in " << NameOf(wheel) << '\n';
  }
}

/// All hubs are grey, but for the one in the front wheel.
void ShowColoring(const Bicycle& bicycle) {
  const auto targets = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const auto hubIn = [&](const Product& wheel) {
    return targets->MakePGPTarget({wheel, bicycle.hubInWheel}, nullptr, nullptr);
  };
  NUQVisPropertiesValues paint;
  paint.SetColorOctet(128, 128, 128);
  // Grey goes to the hub's reference and so reaches the hub in both wheels. Red goes to one path
  // and overrides the grey there, so the output is (128, 128, 128) for the rear wheel and (255, 0,
  // 0) for the front.
  Require(targets->MakePGPTarget(NUQNavReferenceSR(bicycle.hub))->SetAllPersistedPGP(paint));
  paint.SetColorOctet(255, 0, 0);
  Require(hubIn(bicycle.frontWheel)->SetAllPersistedPGP(paint));

  std::cout << "\nAfter painting the front hub red, the hub's colour is:\n";
  for (const Product& wheel : {bicycle.rearWheel, bicycle.frontWheel}) {
    NUQVisPropertiesValues shown;
    NUQVisColor color;
    Require(hubIn(wheel)->GetAllInheritedPGP(shown));
    Require(shown.GetColor(color));
    // Unary plus promotes each channel to int, since an octet held in a character type would print
    // as a character.
    std::cout << "  (" << +color.red << ", " << +color.green << ", " << +color.blue << ") in " << NameOf(wheel) << '\n';
  }
}

/// A shape attached to the wheel's reference is shown by both wheels.
void ShowShape(const Bicycle& bicycle) {
  const auto factory = NUQInstantiateComponent<NUQIPrdRepresentationFactory>("NUQEPrdRepresentationFactory");
  const NUQIType_var type = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::k3DShape);
  const NUQIHyxParm_var title = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(NUQAttr::kExternalId, "Tyre");
  PLMIRepReference_var shape;
  Require(factory->CreateRepRefWithAuthoringFromType(type, {title}, "NUQPart", /*setUsage=*/true, /*setNature=*/true,
                                                     shape));

  const NUQIPLMRepInstances_var shapes = bicycle.wheel;
  NUQBaseUnknown_var instance;
  // The empty name leaves the instance to be named on attaching, so the output reads the name back
  // from it.
  Require(shapes->AddRepInstance("", NUQIPsiRepresentationReference_var(shape).Get(), instance.Out()));
  std::cout << "\nEach " << NameOf(bicycle.wheel) << " now shows the shape " << NameOf(instance) << '\n';
}

/// A cable is bought straight, and takes another shape on the frame.
void ShowDeformation(const Bicycle& bicycle) {
  const NUQIPrdDeformabilityTarget_var straight = CreateReference("Cable");
  const NUQIPrdDeformabilityTarget_var routed = CreateReference("Brake cable");
  Require(straight->SetDeformable());
  // The deformed cable is a reference of its own that refers back to the straight one, which was
  // marked deformable first. Only the deformed one is placed in the frame.
  Require(routed->SetDeformedFrom(straight.Get()));
  Place(bicycle.frame, routed);

  const auto source = std::get<NUQIPrdDeformabilityTarget::Source>(routed->GetDeformedFrom());
  std::cout << "\nRouting a cable along the frame:\n  " << NameOf(routed) << " is deformed from "
            << NameOf(std::get<NUQIPC2Component_var>(source.value())) << '\n';
}

/// The wheel publishes its hub as "Axle". A link to that port needs to know nothing of the wheel's inside.
void ShowPort(const Bicycle& bicycle) {
  const auto places = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  NUQILinkableObject_var hub;
  NUQIPLMPort_var axle;
  // The linkable object stands for the path from the wheel's reference to its hub, and the port
  // publishes it.
  Require(places->CreatePLOType1(NUQIPrdObject_var(bicycle.wheel).Get(), {bicycle.hubInWheel}, hub));
  Require(NUQIPLMPorts_var(bicycle.wheel)->CreatePort(nullptr, "Axle", nullptr, hub, axle));

  NUQILinkableObject_var frontAxle;
  // From the bicycle the link goes through the front wheel instance to the port, and the port
  // leads on to the hub.
  Require(places->CreatePLOType4(NUQIPrdObject_var(bicycle.root).Get(), {bicycle.frontWheel}, axle.Get(),
                                 NUQIPLOInfoFactory::UpdateContract::TIC, frontAxle));

  // Occurrences live in a tree under their root, which unfolds only where it is looked at.
  NUQIPLMNavOccurrence_var tree;
  Require(NUQRootOccurrenceMgr::CreateAndUnfold(NUQNavReferenceSR(bicycle.root).Get(), tree));
  NUQIPrdObject_var occurrence;
  NUQListValNUQIPrdObject_var path;
  Require(NUQIPLOUnfold_var(frontAxle)->GetUnfoldedOccurrence(occurrence));
  // The path holds the instances below the root, here the front wheel and the hub, so the root's
  // name is printed separately.
  Require(places->GetPathOfFirstInstances(occurrence.Get(), path));
  std::cout << "\nThe port Axle of the front wheel leads to the occurrence:\n  " << NameOf(bicycle.root);
  for (const NUQIPrdObject_var& instance : path) std::cout << " > " << NameOf(instance);
  std::cout << '\n';
}

/// The copy of the front hub gets a new father, and stays where the original is in the bicycle.
void ShowCopyAndPaste(const Bicycle& bicycle) {
  NUQIPLMClientCoreCCPRecord_var record;
  // A whole path is copied, not just the hub instance: the hub's own position in the wheel is the
  // origin, and only the path yields (1020, 0, 340), where the copy is to stay.
  Require(NUQPLMCopyServices::Copy({{bicycle.frontWheel, bicycle.hubInWheel}}, record));

  const NUQFormat format(PLMCompFormatId);
  const auto destination = NUQMake<NUQPLMClientCorePath>(NUQListValNUQBaseUnknown_var{bicycle.root});
  NUQListValNUQBaseUnknown_var pasted;
  Require(NUQIPLMClientCorePaste_var(bicycle.root)->Paste({record}, &format, pasted, destination.Get()));

  std::cout << "\nCopying the front hub and pasting it onto the bicycle gives:\n  " << NameOf(pasted.First()) << " at "
            << NUQIMovable_var(pasted.First())->GetPosition().GetVector() << '\n';
}

void ShowRefusedEdit(const Bicycle& bicycle) {
  NUQBaseUnknown_var instance;
  // Bicycle > wheel > hub > bicycle would be a cycle. The result is kept rather than passed to
  // Require, because the refusal is what this step shows.
  const HRESULT result = bicycle.hub->AddProduct(bicycle.root.Get(), instance.Out());
  std::cout << "\nPutting the bicycle into its own hub:\n  " << (FAILED(result) ? LastMessage() : "Done.") << '\n';
}

}  // namespace

// The bicycle is declared after the session and so destroyed before it, which releases its handles
// while the session is still open. A standard exception from a step unwinds both before the
// handler prints its message and returns 1.
int main() try {
  const VarnholtHost::Session session;
  const Bicycle bicycle = Assemble();

  // The structure is printed first, as later steps change the same bicycle: one adds a cable to
  // the frame, another pastes a hub onto the root.
  ShowStructure(bicycle);
  ShowRepositioning(bicycle);
  ShowColoring(bicycle);
  ShowShape(bicycle);
  ShowDeformation(bicycle);
  ShowPort(bicycle);
  ShowCopyAndPaste(bicycle);
  ShowRefusedEdit(bicycle);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
