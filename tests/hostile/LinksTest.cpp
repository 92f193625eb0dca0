#include "HostileTest.h"
#include "NUQHandle.h"
#include "NUQIBuildPath.h"
#include "NUQIPLMNavEntityPosition.h"
#include "NUQIPLMNavOccurrence.h"
#include "NUQIPLMPort.h"
#include "NUQIPLMPorts.h"
#include "NUQIPLOInfo.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQIPrdLinkableObjectMediator.h"
#include "NUQIPrdObject.h"
#include "NUQIPrivatePLOMediator.h"
#include "NUQPLOInfo.h"
#include "NUQPathElement.h"
#include "NUQPrdContextualLinkPrivateServices.h"
#include "NUQPrdPLOPrivateServices.h"
#include "PLMIPublication.h"
#include "PLMIPublications.h"

using HostileLinks = HostileTest;

// One row to a line. Above each table, what its columns of outcomes stand for.
// clang-format off

TEST_F(HostileLinks, Factory) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  const auto factory = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  const auto contract = NUQIPLOInfo::UpdateContract::TIC;
  PATH(factory->CreatePLOType1(car, path, out), "ProductERR_1200", "ProductERR_1200", "ProductERR_1200", "ProductERR_1200", "ProductERR_1200");
  ARGUMENT(car, shape, factory->CreatePLOType1(x, {door1}, out), "ProductERR_1206", "ProductERR_1208", "ProductERR_1208");
  ARGUMENT(shape1, shape, factory->CreatePLOType2(car, {door1, hinge1}, x, out), "ProductERR_1209", "ProductERR_1204", "ProductERR_1204");
  ARGUMENT(face, door, factory->CreatePLOType3(car, {door1, hinge1}, shape1, x, contract, out), "ProductERR_1203", "ProductERR_1205", "ProductERR_1205");
  ARGUMENT(port, face, factory->CreatePLOType4(car, {door1}, x, contract, out), "ProductERR_1201", "ProductERR_1201", "ProductERR_1201");
  PATH(factory->GetOccurrenceFromPathOfFirstInstances(path, out), E_FAIL, E_FAIL, E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(occurrence, face, factory->GetPathOfFirstInstances(x, out), E_INVALIDARG, S_OK, E_INVALIDARG);
  PATH(factory->CreatePLOIteratorFromPathRepInstanceAndTarget(car, path, shape1, face, out), S_OK, S_OK, E_FAIL, S_OK, S_OK);
  ARGUMENT(description, door, factory->CreatePLOInfoIterator(x, out), E_FAIL, S_OK, E_FAIL);
  ARGUMENT(plo, door, factory->CreatePLOInfoFromSnapshot(x, out), E_FAIL, S_OK, E_FAIL);
  ARGUMENT(occurrence, profile, factory->CreatePLOInfoFromPathElement(*NUQMake<NUQPathElement>(x.Get()), nullptr, out), E_FAIL, E_FAIL, S_FALSE);
}

TEST_F(HostileLinks, Descriptions) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  using Services = NUQPrdPLOPrivateServices;
  using Contextual = NUQPrdContextualLinkPrivateServices;
  const auto describe = [](const NUQListValNUQIPrdObject_var& path) { return NUQMake<NUQPLOInfo>(path); };
  PATH(describe(path)->GetPLO(out), E_FAIL, "ProductERR_1200", "ProductERR_1200", "ProductERR_1200", "ProductERR_1200");
  PATH(describe(path)->CheckPLOInfo(), "ProductERR_1206", "ProductERR_1200", "ProductERR_1200", "ProductERR_1200", "ProductERR_1200");
  PATH(describe(path)->GetTransformation(out), S_OK, S_OK, E_INVALIDARG, E_FAIL, E_INVALIDARG);
  PATH(describe(path)->GetOmbObjectInContext(out), E_INVALIDARG, S_OK, S_OK, S_OK, S_OK);
  ARGUMENT(plo, door, describe({})->SetFromPLO(x), E_INVALIDARG, S_OK, E_FAIL);
  PATH(Services::CheckValidityOfDescription(path), S_OK, E_FAIL, E_FAIL, E_FAIL, E_FAIL);
  PATH(Services::GetLastReferenceFromPath(car, path, out), S_OK, S_OK, E_FAIL, E_FAIL, S_OK);
  PATH(Services::FromElementListToPLOInfo(path, out), E_INVALIDARG, S_OK, S_OK, S_OK, S_OK);
  PATH(Services::ComputeNewPLOFromPLOAndNewPath(plo, car, path, out), S_OK, "ProductERR_1200", "ProductERR_1200", "ProductERR_1200", "ProductERR_1200");
  PATH(Services::IsAnInstanceOf({door1, hinge1}, path, out), false, false, false, false, false);
  ARGUMENT(door1, door, Services::GetRootFromPath({x}, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(face, door, Services::CheckPLOInput(car, {door1, hinge1}, shape1, x), S_OK, "ProductERR_1207", S_OK);
  ARGUMENT(occurrence, door, Services::GetPathOfFirstPrdInstancesFromPrdOccurrence(x, out), E_INVALIDARG, S_OK, E_INVALIDARG);
  ARGUMENT(description, door, Services::DuplicatePLOInfo(x, out), E_FAIL, S_OK, E_FAIL);
  ARGUMENT(plo, door, Services::ComputeNewPLOFromPLOAndNewPath(x, door, {hinge1}, out), E_FAIL, "ProductERR_1204", E_FAIL);
  ARGUMENT(plo, door, Contextual::IsContextAndInputCompatible(As<NUQIPrdLinkableObjectMediator>(x), As<NUQIPrdLinkableObjectMediator>(plo)), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(description, door, Contextual::ComputePLOForContextAndInput(x, description, out, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(plo, door, Contextual::ComputePLOWithDepthMngt(plo, x, out, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(port, face, Contextual::GetReferenceAggregatingContextualLinkOwner(x, out), E_FAIL, E_FAIL, E_FAIL);
  ON_DELETED(description, NUQIPLOInfo, GetPLO(out), E_FAIL);
  ON_DELETED(description, NUQIPLOInfo, CheckPLOInfo(), "ProductERR_1200");
  ON_DELETED(description, NUQIPLOInfo, GetRoot(out), E_FAIL);
}

TEST_F(HostileLinks, SnapshotsAndOccurrences) {
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ON_DELETED(plo, NUQIPrdLinkableObjectMediator, GetRoot(out), E_FAIL);
  ON_DELETED(plo, NUQIPrdLinkableObjectMediator, GetRefObj(out), S_OK);
  ON_DELETED(plo, NUQIPrdLinkableObjectMediator, GetOccurrence(out), E_FAIL);
  ON_DELETED(plo, NUQIPrdLinkableObjectMediator, GetTransformation(out), E_FAIL);
  ON_DELETED(plo, NUQIPrivatePLOMediator, GetIdentity(out), S_OK);
  ON_DELETED(plo, NUQIPLOUnfold, GetRefObj(out), E_FAIL);
  ON_DELETED(plo, NUQIPLOUnfold, GetUnfoldedOccurrence(out), E_FAIL);
  ON_DELETED(plo, NUQIPLOUnfold, GetUnfoldedTransformation(out), E_FAIL);
  ON_DELETED(plo, NUQIBuildPath, ExtractPathElement(nullptr, &out.Make<NUQHandle<NUQPathElement>>().Out()), E_FAIL);
  ON_DELETED(plo, NUQIPathAccess, GetPathElement(), nullptr);
  ON_DELETED(occurrence, NUQIPLMNavOccurrence, GetFather(out), E_FAIL);
  ON_DELETED(occurrence, NUQIPLMNavOccurrence, GetRelatedReference(out), E_FAIL);
  ON_DELETED(occurrence, NUQIPrdObject, GetReferenceObject(out, any), E_FAIL);
  ON_DELETED(occurrence, NUQIPLMNavEntityPosition, GetAbsPosition(out), E_FAIL);
}

TEST_F(HostileLinks, Ports) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  const auto publish = [&](const Argument& pointed) {
    const HRESULT result = As<NUQIPLMPorts>(door)->CreatePort(nullptr, "New", nullptr, pointed, out);
    // A port whose object is refused has been announced twice: as made, and as removed.
    recorder.Clear();
    return result;
  };
  ARGUMENT(plo, shape, publish(x), kStores, "PublicationERR_OtherRoot", "PublicationERR_OtherRoot");
  ARGUMENT(door, door, As<NUQIPLMPorts>(car)->CreatePortFromTypeProxy(x, "New", nullptr, nullptr, out), E_INVALIDARG, E_FAIL, E_FAIL);
  ARGUMENT(port, hinge1, As<NUQIPLMPorts>(door)->RemovePort(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(plo, shape, As<NUQIPLMPort>(port)->SetPointedObject(x), E_INVALIDARG, "PublicationERR_OtherRoot", "PublicationERR_OtherRoot");
  ARGUMENT(port, hinge1, As<PLMIPublications>(door)->DuplicatePublication(x, "Copy", out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(plo, shape, As<PLMIPublications>(door)->ReplaceAndRenamePublication(port, x, "Other"), E_INVALIDARG, "PublicationERR_OtherRoot", "PublicationERR_OtherRoot");
  ARGUMENT(port, hinge1, As<PLMIPublications>(door)->Remove(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ON_DELETED(door, NUQIPLMPorts, CreatePort(nullptr, "New", nullptr, nullptr, out), E_FAIL);
  ON_DELETED(shape, NUQIPLMPorts, CreatePort(nullptr, "New", nullptr, nullptr, out), E_FAIL);
  ON_DELETED(door, NUQIPLMPorts, FindPort("Face", out), E_FAIL);
  ON_DELETED(door, NUQIPLMPorts, CountPorts(out), E_FAIL);
  ON_DELETED(door, NUQIPLMPorts, RemoveAllPorts(), E_FAIL);
  ON_DELETED(port, NUQIPLMPort, SetPointedObject(plo), E_FAIL);
  ON_DELETED(port, NUQIPLMPort, GetPointedObject(out), E_FAIL);
  ON_DELETED(port, NUQIPLMPort, GetPointedObjectAsPLO(out), E_FAIL);
  ON_DELETED(port, NUQIPLMPort, GetOwnerReference(out), E_FAIL);
  ON_DELETED(port, PLMIPublication, Synchronize(), E_FAIL);
  ON_DELETED(port, NUQIPLOUnfold, GetRefObj(out), E_FAIL);
  ON_DELETED(port, NUQIPLOUnfold, GetUnfoldedOccurrence(out), E_FAIL);
}
