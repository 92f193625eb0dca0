#include "HostileTest.h"
#include "NUQFormat.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQICfgFilterableModelerDelegation.h"
#include "NUQIPLMClientCorePaste.h"
#include "NUQIPLMPrdFactory.h"
#include "NUQIPLMPrivAssemblyConnections.h"
#include "NUQIPLMProductCloneInstance.h"
#include "NUQIPLMProductsForContinuousQuantity.h"
#include "NUQIPrdConnectionServices.h"
#include "NUQIPrdInstanceFactoryForFDBIProtected.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMClientCorePath.h"
#include "NUQPLMCopyServices.h"
#include "NUQPLMID.h"
#include "NUQPrdConnectionInternalServices.h"
#include "NUQPsiPLMFactory.h"

using HostileEditing = HostileTest;

// One row to a line. Above each table, what its columns of outcomes stand for.
// clang-format off

TEST_F(HostileEditing, CopyAndPaste) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  const NUQFormat format(PLMCompFormatId);
  PATH(NUQPLMCopyServices::Copy({path}, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  PATH(NUQPLMCopyServices::Cut({path}, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  // What is no copy record is passed over. A representation instance throws its refusal to be pasted on.
  ARGUMENT(record, door, As<NUQIPLMClientCorePaste>(car)->Paste({x}, &format, out), S_OK, E_FAIL, S_OK);
  ARGUMENT(record, door, As<NUQIPLMClientCorePaste>(door1)->Paste({x}, &format, out), S_OK, E_FAIL, S_OK);
  ARGUMENT(record, door, As<NUQIPLMClientCorePaste>(shape1)->Paste({x}, &format, out), kThrows, kThrows, kThrows);
  ON_DELETED(door, NUQIPLMClientCorePaste, Paste({record}, &format, out), E_FAIL);
  ON_DELETED(door1, NUQIPLMClientCorePaste, Paste({record}, &format, out), E_FAIL);
  ON_DELETED(shape1, NUQIPLMClientCorePaste, Paste({record}, &format, out), kThrows);
}

TEST_F(HostileEditing, Clones) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  ARGUMENT(door1, door, As<NUQIPLMProductCloneInstance>(car)->CloneInstances({x}, out), S_OK, E_FAIL, E_FAIL);
  // A null element is passed over; any other bad one keeps the good ones from being cloned.
  PATH(As<NUQIPLMProductCloneInstance>(car)->CloneInstances(path, out), E_INVALIDARG, E_FAIL, kStores, E_FAIL, E_FAIL);
  ON_DELETED(car, NUQIPLMProductCloneInstance, CloneInstances({door1}, out), E_FAIL);
  ON_DELETED(door1, NUQICfgFilterableModelerDelegation, PerformClone({}, out, out), E_FAIL);
  ON_DELETED(door1, NUQICfgFilterableModelerDelegation, PerformLogicalClone({}, out, out), E_FAIL);
}

TEST_F(HostileEditing, Creation) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  const auto factory = NUQPsiPLMFactory::CreateFactoryObject<NUQIPLMPrdFactory>();
  ARGUMENT(door, door, factory->CreateProductReferenceFromProxy(x, {}, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door, factory->CreateProductReferenceFromProxyWithParameters(x, {}, {}, {}, out), E_FAIL, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door, factory->CreateProductReferenceFromTypeWithParameters(x, {}, {}, nullptr, {}, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door, factory->CreateProductReferenceFromType(nullptr, {x}, nullptr, out), E_FAIL, E_FAIL, E_FAIL);
}

TEST_F(HostileEditing, Insertion) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  const auto services = NUQInstantiateComponent<NUQIPrdConnectionServices>("NUQEPrdConnectionServices");
  ARGUMENT(hinge, hinge1, services->InsertProductReference(car, x, {}, {}, nullptr, {}, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(shape, shape1, services->InsertProductReference(car, x, {}, {}, nullptr, {}, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(car, shape, services->InsertProductReference(x, hinge, {}, {}, nullptr, {}, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(car, shape, services->InsertProductReference(x, shape, {}, {}, nullptr, {}, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(hinge, shape, NUQPrdConnectionInternalServices::InternalInsertProductReferences(car, {x}, {}, {}, nullptr, {}, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(paint, shape, As<NUQIPLMProductsForContinuousQuantity>(car)->AddProduct(x, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(paint, paint1, As<NUQIPLMProductsForContinuousQuantity>(car)->AddProducts({x}, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(hinge, hinge1, As<NUQIPrdInstanceFactoryForFDBIProtected>(car)->CreateInstanceWithLogicalId(x, NUQPLMID(NUQPLMID_Simple("Logical", 1)), out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ON_DELETED(car, NUQIPLMProductsForContinuousQuantity, AddProduct(paint, out), E_FAIL);
  ON_DELETED(car, NUQIPLMPrivAssemblyConnections, Iterator(out), S_OK);
}
