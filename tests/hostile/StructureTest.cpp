#include "HostileTest.h"
#include "NUQIMovable.h"
#include "NUQIOverloadableOccurrence.h"
#include "NUQIPLMAxisSystem.h"
#include "NUQIPLMComponentScale.h"
#include "NUQIPLMIdentifierSet.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQIPLMNavEntity.h"
#include "NUQIPLMNavEntityPosition.h"
#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdInstance.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQIPrdObject.h"
#include "NUQIPrdProductChildren.h"
#include "NUQIProduct.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMCoreType.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQPrdNavigationServices.h"
#include "NUQPsiBusinessLogicServices.h"
#include "PLMIFreeze3DPositionedObject.h"
#include "PLMIReference.h"
#include "PLMIReplaceReference.h"
#include "PLMOccurrenceSelectiveActivity.h"

using HostileStructure = HostileTest;

// One row to a line. Above each table, what its columns of outcomes stand for.
// clang-format off

TEST_F(HostileStructure, Children) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  ARGUMENT(paint, door1, As<NUQIPLMProducts>(car)->AddProduct(x, out), E_FAIL, E_FAIL, E_INVALIDARG);
  ARGUMENT(paint, shape, As<NUQIPLMProducts>(car)->AddProducts({hinge, x}, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door1, door, As<NUQIPLMProducts>(car)->RemoveProduct(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door1, door, As<NUQIPLMProducts>(car)->ReplaceProduct(x, hinge, false, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door1, door, As<NUQIPLMProducts>(car)->ReplaceProduct(x, hinge, true, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(hinge, hinge1, As<NUQIPLMProducts>(car)->ReplaceProduct(door1, x, true, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door, door, As<NUQIPLMProducts>(car)->VisitChildren(x), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(door1, door, As<NUQIProduct>(car)->RemoveProduct(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(hinge, hinge1, As<PLMIReference>(car)->InstantiateReference(x, {}, out, out, true, nullptr, false), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  PATH(As<PLMIReference>(car)->InstantiateReferences(path, {}, out, out, true, nullptr, false), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(hinge, hinge1, As<PLMIReplaceReference>(car)->ReplaceReference({door1}, x, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door1, door, As<PLMIReplaceReference>(car)->ReplaceReference({door1, x}, hinge, out, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ON_DELETED(door, NUQIPLMProducts, AddProduct(hinge, out), E_INVALIDARG);
  ON_DELETED(door1, NUQIPLMProducts, AddProduct(hinge, out), E_FAIL);
  ON_DELETED(door, NUQIPLMProducts, AddProducts({hinge}, out), E_INVALIDARG);
  ON_DELETED(door, NUQIPLMProducts, RemoveProduct(hinge1), E_INVALIDARG);
  ON_DELETED(door, NUQIPLMProducts, RemoveProductByName("Hinge.1"), E_FAIL);
  ON_DELETED(door, NUQIPLMProducts, ReplaceProduct(pin1, paint, false, out), E_INVALIDARG);
  ON_DELETED(door, NUQIPLMProducts, Count(out), S_OK);
  ON_DELETED(door, NUQIPLMProducts, GetProductByName("Hinge.1", out), E_FAIL);
  ON_DELETED(door, NUQIPLMProducts, Iterator(out), S_OK);
  ON_DELETED(door, PLMIReference, InstantiateReference(hinge, {}, out, out, true, nullptr, false), E_INVALIDARG);
}

TEST_F(HostileStructure, SingleSteps) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(hinge, hinge1, As<NUQIPrdInstancesMgmt>(car)->CheckInstantiation({x}, false), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(paint, hinge1, As<NUQIPrdInstancesMgmt>(car)->CheckContinuousQuantityInstantiation({x}, true), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(hinge, shape, As<NUQIPrdInstancesMgmt>(car)->CreateInstance(x, {}, {}, out, false, any), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door1, door, As<NUQIPrdInstancesMgmt>(car)->CheckInstancesToRemove({x}), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door1, car, As<NUQIPrdInstancesMgmt>(car)->RemoveInstances(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door1, door, As<NUQIPrdInstancesMgmt>(car)->RemovePersistentInstance(x, false), E_INVALIDARG, S_OK, S_OK);
  ARGUMENT(door1, shape, As<NUQIPrdInstancesMgmt>(car)->NotifyInstancesChanged({x}, {x}), S_OK, S_OK, S_OK);
  ON_DELETED(door, NUQIPrdInstancesMgmt, CreateInstance(hinge, {}, {}, out, false, any), E_FAIL);
  ARGUMENT(door, face, NUQPsiBusinessLogicServices::PrdRunCheckAggregation(x, {hinge}), E_FAIL, S_OK, S_OK);
  ARGUMENT(door, hinge1, NUQPsiBusinessLogicServices::PrdRunCheckAggregation(car, {x}), E_FAIL, S_OK, "ProductERR_3200");
  ARGUMENT(door1, face, NUQPsiBusinessLogicServices::PrdRunCheckDelete({x}, false, false), kThrows, S_OK, kThrows);
  ARGUMENT(door, face, NUQPLMPrivateEventServices::LogProductEvent(x, Action::ModifyAttributes), E_INVALIDARG, S_OK, S_OK);
  ARGUMENT(door, face, NUQPLMPrivateEventServices::SendKnowledgeEvent(x, x, nullptr), kReturns, kReturns, kReturns);
}

TEST_F(HostileStructure, Names) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(door1, door, As<NUQIPLMInstanceNameManager>(car)->UpdatePLMInstanceName(x, "Other"), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door1, door, As<NUQIPLMInstanceNameManager>(car)->AddPLMInstance(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, face, As<NUQIPLMInstanceNameManager>(car)->ComputeUniqueName(x, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door1, NUQPLMBasicStructureServices::CreateNameServer(x), E_FAIL, S_OK, E_FAIL);
  ARGUMENT(door1, door, NUQPLMBasicStructureServices::SetInstanceNameFromNameServer(car, door, x), E_INVALIDARG, E_FAIL, E_FAIL);
  ARGUMENT(car, shape, NUQPLMBasicStructureServices::SetInstanceNameFromNameServer(x, door, door1), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ON_DELETED(door, NUQIPLMInstanceNameManager, ComputeUniqueName(hinge, out), E_FAIL);
  ON_DELETED(door1, NUQIPLMIdentifierSet, GetIdentifierSet(out), S_OK);
  ON_DELETED(door1, NUQIProduct, SetPrdInstanceName("Other"), E_FAIL);
  ON_DELETED(door1, NUQIProduct, GetPartNumber(out), E_FAIL);
  ON_DELETED(door, NUQIProduct, SetPartNumber("Other"), E_FAIL);
}

TEST_F(HostileStructure, Navigation) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(car, shape, As<NUQIPrdObject>(door)->FindInstance(x, out, any), E_INVALIDARG, E_FAIL, E_FAIL);
  ARGUMENT(door, shape, As<NUQIPrdObject>(door1)->IsAnInstanceOf(x), false, false, false);
  ARGUMENT(car, face, As<NUQIPrdObject>(door)->GetAllInstancesInContexts({x}, out, any), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(hinge, hinge1, As<NUQIPrdProductChildren>(car)->HasBelow(x), false, false, false);
  ARGUMENT(occurrence, door, As<NUQIPLMNavInstance>(pin1)->GetFirstLevelOccurrence(x, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(occurrence, face, As<NUQIPLMNavReference>(hinge)->ListRelatedOccurrences(x, out), S_OK, S_OK, S_OK);
  ARGUMENT(door1, door, NUQPrdNavigationServices::GetRefOrRepRef(x, out), nullptr, nullptr, nullptr);
  ARGUMENT(car, door1, NUQPrdNavigationServices::IsOneReferenceAChild(x, {hinge}), false, false, false);
  ARGUMENT(car, door1, NUQPrdNavigationServices::IsOneReferenceAParent(hinge, car, {x}), false, false, false);
  ARGUMENT(car, door1, NUQPrdNavigationServices::IsReferenceAParent(hinge, x), false, false, false);
  ARGUMENT(hinge, hinge1, NUQPrdNavigationServices::IsReferenceADirectParent(x, door), false, false, false);
  ARGUMENT(door, door1, NUQPrdNavigationServices::ListChildrenOfType(x, out, {NUQPLMCoreType::Instance}), false, false, false);
  ON_DELETED(door1, NUQIPrdObject, GetFatherProduct(out, any), E_FAIL);
  ON_DELETED(door1, NUQIPrdObject, GetRootFather(out, any), E_FAIL);
  ON_DELETED(door1, NUQIPrdObject, GetReferenceObject(out, any), E_FAIL);
  ON_DELETED(door, NUQIPrdObject, GetAllInstances(out, any), E_FAIL);
  ON_DELETED(door1, NUQIPrdInstance, GetMovableProduct(out, any), E_FAIL);
  ON_DELETED(door1, NUQIPrdInstance, GetAllVisualizedInstances(out, any), E_FAIL);
  ON_DELETED(door, NUQIPrdProductChildren, GetAllChildrenReferences(out), E_FAIL);
  ON_DELETED(door, NUQIPLMNavEntity, GetPublicAttributes(out), E_FAIL);
  ON_DELETED(door, NUQIPLMNavReference, ListChildren(out, NUQPLMCoreType::Instance), E_FAIL);
  ON_DELETED(door, NUQIPLMNavReference, ListInstances(out), E_FAIL);
  ON_DELETED(door1, NUQIPLMNavInstance, GetFather(out), E_FAIL);
  ON_DELETED(door1, NUQIPLMNavInstance, ListRelatedOccurrences(nullptr, out), E_FAIL);
  ON_DELETED(door, NUQIPLMComponentScale, GetScale(out), E_FAIL);
}

TEST_F(HostileStructure, BasicServices) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  using Services = NUQPLMBasicStructureServices;
  ARGUMENT(door, face, Services::DoesObjectSupportsType(x, NUQTypeName::kReference), false, true, false);
  ARGUMENT(door, door1, Services::AreReferencesProducts({door, x}), false, true, false);
  ARGUMENT(door1, shape, Services::GetProductReference(x, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(node, face, Services::CreateRelationFromEntity(x, axes, {}, NUQTypeName::kPositioningArch), nullptr, nullptr, nullptr);
  ARGUMENT(axes, face, Services::CreateRelationFromEntity(node, x, {}, NUQTypeName::kPositioningArch), nullptr, nullptr, nullptr);
  ARGUMENT(profile, face, Services::CreateComposedBusinessObject(x, {}, NUQTypeName::kEssentialProfile, NUQTypeName::kProfileToSpecializedProfile), nullptr, nullptr, nullptr);
  ARGUMENT(node, face, Services::GetRelationsFromEntity(x, {}, NUQTypeName::kPositioningArch), nullptr, nullptr, nullptr);
  ARGUMENT(axes, door1, Services::GetReferencesRelatedFromRelationToReference(x, {}, NUQTypeName::kPositioningArch), nullptr, nullptr, nullptr);
  ARGUMENT(profile, face, Services::DeleteAggregatedEntity(x), kReturns, kReturns, kReturns);
  ARGUMENT(door1, door, Services::ResetPMRAttrOnDuplicateInstances({x}), E_FAIL, E_FAIL, S_OK);
  ARGUMENT(door1, face, Services::SetIsFixedInstanceAttributeOnInstance(x, true), E_FAIL, E_FAIL, kThrows);
  ARGUMENT(door1, door, Services::RemovePersistentComponent(x, PLMOccurrenceSelectiveActivity{}), E_INVALIDARG, E_FAIL, E_FAIL);
}

TEST_F(HostileStructure, Moves) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  ON_DELETED(door1, NUQIMovable, SetAbsPosition(shift), E_FAIL);
  ON_DELETED(door1, NUQIMovable, ApplyTransformation(shift), E_FAIL);
  ON_DELETED(door1, NUQIMovable, GetAbsPosition(out), E_FAIL);
  ON_DELETED(door1, NUQIPLMNavEntityPosition, GetPosition(out), E_FAIL);
  ON_DELETED(door1, PLMIFreeze3DPositionedObject, Freeze3DPositionedObject(), E_FAIL);
  ON_DELETED(door1, PLMIFreeze3DPositionedObject, Is3DPositionedObjectFrozen(out), E_FAIL);
  PATH(As<NUQIOverloadableOccurrence>(door1)->SplitOverloadablePath(path, out, out), E_FAIL, S_OK, E_FAIL, S_OK, S_OK);
  ARGUMENT(axes, door, As<NUQIPLMAxisSystem>(axes)->InsertShell({door1}, x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  PATH(As<NUQIPLMAxisSystem>(axes)->InsertShell(path, axes), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ON_DELETED(axes, NUQIPLMAxisSystem, InsertShell({door1}, axes), E_INVALIDARG);
}
