#include "HostileTest.h"
#include "NUQIMovable.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdDeformabilityTarget.h"
#include "NUQIPrdPGPTarget.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRRepositionable.h"
#include "NUQIPrdPMRTarget.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIPrdPositionServices.h"
#include "NUQIPrdPositioningSpecTarget.h"
#include "NUQIPrdRepositionedFreeze.h"
#include "NUQIRepositionableFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdAttributesServices.h"
#include "NUQPrdInternalPGPTarget.h"
#include "NUQPrdOccPositionServices.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdPMRMigration.h"
#include "NUQPrdPositioningSRServices.h"
#include "NUQPrdSRServices.h"
#include "NUQPrdUnsetDeformable.h"
#include "PLMI3DFlexiblePositionServices.h"
#include "PLMI3DPositionServices.h"

using HostilePositions = HostileTest;

// One row to a line. Above each table, what its columns of outcomes stand for.
// clang-format off

TEST_F(HostilePositions, GraphicProperties) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  const auto factory = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const auto colour = [](const NUQIPrdPGPTarget_var& target) { return target ? Outcome(target->SetAllPersistedPGP(Red())) : nullptr; };
  // The path of an override is an address: nothing checks that it is connected.
  PATH(colour(factory->MakePGPTarget(path, nullptr, nullptr)), nullptr, kStores, nullptr, E_UNEXPECTED, nullptr);
  ARGUMENT(shape1, shape, colour(factory->MakePGPTarget({}, x, nullptr)), nullptr, E_UNEXPECTED, nullptr);
  ARGUMENT(door, door1, colour(factory->MakePGPTarget({}, nullptr, x)), nullptr, E_UNEXPECTED, nullptr);
  ARGUMENT(door1, door, colour(factory->MakePGPTarget(NUQNavInstanceSR(x.Get()))), nullptr, E_UNEXPECTED, nullptr);
  PATH(NUQPrdPGP::details::MigrateLegacyPGPOverloads({path}), E_FAIL, S_OK, E_FAIL, E_FAIL, S_OK);
  ON_DELETED(graphics, NUQIPrdPGPTarget, SetAllPersistedPGP(Red()), E_FAIL);
  ON_DELETED(graphics, NUQIPrdPGPTarget, GetAllPersistedPGP(out), E_FAIL);
  ON_DELETED(graphics, NUQIPrdPGPTarget, GetAllInheritedPGP(out), E_UNEXPECTED);
  ON_DELETED(graphics, NUQIPrdPGPTarget, RemoveAllPersistedPGP(), E_UNEXPECTED);
}

TEST_F(HostilePositions, SemanticRelations) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  using Names = NUQPrdPGPConstants;
  ARGUMENT(door1, face, NUQPrdSRServices::HasAnySemanticRelation(*x, Names::SR_ON_INST_PGP_PATH, out), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door1, face, NUQPrdSRServices::DeleteAllSRs(*x, Names::SR_ON_INST_PGP_PATH), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door1, shape, NUQPrdSRServices::GetSRsUnderOwner(x, Names::SR_ON_INST_PGP_PATH, out, true), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door1, door, NUQPrdSRServices::RerouteSRsDuringReplace(x, door, Names::SR_ON_INST_PGP_ROLE), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door1, NUQPrdSRServices::RerouteSRsDuringReplace(door1, x, Names::SR_ON_INST_PGP_ROLE), E_INVALIDARG, E_UNEXPECTED, E_INVALIDARG);
  ARGUMENT(door1, face, NUQPrdSRServices::PGP::AppendPGPOccsAndRepOccsPaths(*x, out), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door1, face, NUQPrdSRServices::PMR::AppendRepositionedOccurrencesPaths(*x, out), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door, face, NUQPrdSRServices::PMR::RemoveAllSRsOnRef(*x), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door1, door, NUQPrdSRServices::PMR::ScopesAnyNewPMRPosition(*x, out), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door, door1, NUQPrdSRServices::PMR::ScopesAnyNewPMRRepositionability(*x, out), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door1, face, NUQPrdChangeUpdateStamp(*x), kThrows, E_FAIL, E_FAIL);
  ARGUMENT(door1, shape, NUQPrdAttributesServices::RemoveAllPGPSRs(*As<NUQIPLMProducts>(x)), kThrows, E_FAIL, kThrows);
}

TEST_F(HostilePositions, AStampDoesNotMoveAnInstanceWhosePositionWasNeverWritten) {
  ASSERT_EQ(NUQPrdChangeUpdateStamp(*paint1), S_OK);
  EXPECT_THAT(As<NUQIMovable>(paint1)->GetPosition(), IsAt({}));
}

TEST_F(HostilePositions, Repositioning) {
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  const auto factory = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  const auto move = [&](const NUQIPrdPMRTarget_var& target) { return target ? Outcome(target->SetPosition(shift)) : nullptr; };
  const auto grant = [](const NUQIPrdPMRRepositionable_var& target) { return target ? Outcome(target->SetRepositionable()) : nullptr; };
  // Nothing checks that a path is connected, and the writers of a migration check nothing at all.
  PATH(move(factory->MakePMRTarget(path)), nullptr, kStores, nullptr, E_FAIL, nullptr);
  PATH(grant(factory->MakePMRRepositionable(path)), nullptr, kStores, nullptr, E_FAIL, nullptr);
  PATH(PMR::internals::AddOverloadForMigration_unsafe(path, shift), E_INVALIDARG, kStores, kThrows, E_FAIL, kStores);
  PATH(PMR::internals::AddRepositionabilityForMigration_unsafe(path), E_INVALIDARG, kStores, kThrows, E_FAIL, kStores);
  PATH(NUQGetRepositionableFactory()->SetRepositionable(path), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ON_DELETED(positioner, NUQIPrdPMRTarget, SetPosition(shift), E_FAIL);
  ON_DELETED(positioner, NUQIPrdPMRTarget, UnsetPosition(), S_OK);
  ON_DELETED(positioner, NUQIPrdPMRTarget, IsRepositioned(out, out), S_OK);
  ON_DELETED(positioner, NUQIPrdPMRTarget, TryGetLongestPMRRepositioned(out, out), E_FAIL);
  ON_DELETED(positioner, NUQIPrdPMRRepositionable, SetRepositionable(), E_FAIL);
  ON_DELETED(positioner, NUQIPrdPMRRepositionable, UnsetRepositionable(), E_FAIL);
  ON_DELETED(positioner, NUQIPrdPMRRepositionable, IsRepositionable(out), E_FAIL);
  ON_DELETED(door1, NUQIPrdRepositionedFreeze, Freeze(), E_FAIL);
  ON_DELETED(door1, NUQIPrdRepositionedFreeze, Unfreeze(), S_OK);
}

TEST_F(HostilePositions, PositionsOfPaths) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // PATH(call of path), then the outcomes when the path is:  empty | disconnected | to null | to a deleted instance | to a reference
  const auto services = NUQInstantiateComponent<NUQIPrdPositionServices>("NUQPrdPositionServices");
  const auto flexible = [&] { return As<PLMI3DFlexiblePositionServices>(door1); };
  PATH(services->GetRelativePosition(path, out), E_INVALIDARG, S_OK, E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door1, door, services->RemoveOccurrencePositions(x), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  PATH(NUQPrdOccPositionServices::GetRelativePosition(path, out), E_INVALIDARG, S_OK, E_FAIL, E_FAIL, E_FAIL);
  PATH(NUQPrdOccPositionServices::GetAbsPosition(path, out), E_INVALIDARG, S_OK, E_FAIL, E_FAIL, E_FAIL);
  PATH(NUQPrdOccPositionServices::donotuse::GetDescriptionOfMovableObject(path, out), E_INVALIDARG, S_OK, S_OK, S_OK, S_OK);
  PATH(PLMGet3DRepositionServices()->GetAbsPosition(path, out), S_OK, S_OK, E_INVALIDARG, E_FAIL, E_INVALIDARG);
  PATH(flexible()->GetAbsPosition(path, out), E_INVALIDARG, S_OK, E_INVALIDARG, E_FAIL, E_INVALIDARG);
  PATH(flexible()->GetFlexibleDepthFromTop(path, out), E_INVALIDARG, S_OK, E_FAIL, E_FAIL, E_FAIL);
  PATH(flexible()->GetFlexibleDepthFromBottom(path, out), E_INVALIDARG, S_OK, E_INVALIDARG, E_FAIL, E_INVALIDARG);
  PATH(flexible()->IsPathFlexible(path), false, true, false, false, false);
  PATH(flexible()->GetMovablePart(path, PLMMovablePartMode::WholePath, out), E_INVALIDARG, S_OK, E_FAIL, E_FAIL, E_FAIL);
  PATH(flexible()->SetPosition(shift, path), E_INVALIDARG, kStores, E_FAIL, E_FAIL, E_FAIL);
  PATH(flexible()->HasOverloadedPosition(path, false), false, false, false, false, false);
  PATH(flexible()->GetPositionInFatherOccurrence(path, door1, out, 1), E_INVALIDARG, S_OK, E_INVALIDARG, E_FAIL, E_INVALIDARG);
}

TEST_F(HostilePositions, PositioningRules) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  namespace Rules = NUQPrdPositioningSRServices;
  ARGUMENT(axes, bolt1, As<NUQIPrdPositioningSpecTarget>(bolt1)->AddPositioningSpec(x), E_INVALIDARG, "ProductERR_3005", E_INVALIDARG);
  ARGUMENT(axes, bolt1, As<NUQIPrdPositioningSpecTarget>(bolt1)->RemovePositioningSpec(x), E_INVALIDARG, S_OK, S_OK);
  ON_DELETED(bolt1, NUQIPrdPositioningSpecTarget, AddPositioningSpec(axes), "ProductERR_3002");
  ON_DELETED(bolt1, NUQIPrdPositioningSpecTarget, RemovePositioningSpec(axes), S_OK);
  ON_DELETED(bolt1, NUQIPrdPositioningSpecTarget, GetPositioningSpecTargets(), nullptr);
  ARGUMENT(axes, bolt1, Rules::GetPositioningSpecOwners(x, out), S_OK, S_OK, S_OK);
  ARGUMENT(node, bolt1, Rules::CheckIntegrityRulesBeforeAdd(x, node), S_OK, "ProductERR_3019", S_OK);
  ARGUMENT(node, bolt1, Rules::CheckIntegrityRulesBeforeAdd(node, x), S_OK, "ProductERR_3019", S_OK);
  ARGUMENT(axes, bolt1, Rules::CheckIntegrityRulesBeforeAdd(axes, x), S_OK, S_OK, S_OK);
  ARGUMENT(bolt1, node, Rules::CheckIntegrityRulesBeforePaste(node, NUQNavInstanceSR(x.Get())), S_OK, S_OK, S_OK);
  ARGUMENT(bolt1, node, Rules::CheckIntegrityRulesBeforeRemove(axes, x), S_OK, S_OK, S_OK);
  ARGUMENT(bolt1, node, Rules::CheckIntegrityRulesBeforeReplace(x, node), S_OK, S_OK, S_OK);
  ARGUMENT(node, bolt1, Rules::CheckIntegrityRulesBeforeReplace(bolt1, x), S_OK, "ProductERR_3014", S_OK);
  ARGUMENT(bolt1, node, Rules::CheckIntegrityRulesBeforeClone(x), S_OK, S_OK, S_OK);
  ARGUMENT(bolt1, node, Rules::CheckIntegrityRulesBeforeInsertShell(axes, x, x), S_FALSE, S_FALSE, S_FALSE);
  ARGUMENT(bolt1, node, Rules::CheckIntegrityRulesBeforeAddPositioningSpec(x, axes), "ProductERR_3002", "ProductERR_3002", "ProductERR_3002");
  ARGUMENT(axes, bolt1, Rules::CheckIntegrityRulesBeforeAddPositioningSpec(bolt1, x), S_OK, "ProductERR_3005", S_OK);
}

TEST_F(HostilePositions, Deformation) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(door, door1, As<NUQIPrdDeformabilityTarget>(hinge)->SetDeformedFrom(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, face, Unsafe_UnsetDeformableImpl(x), E_UNEXPECTED, S_OK, E_UNEXPECTED);
  ON_DELETED(door, NUQIPrdDeformabilityTarget, SetDeformable(), E_FAIL);
  ON_DELETED(door, NUQIPrdDeformabilityTarget, UnsetDeformedFrom(), S_OK);
  ON_DELETED(door, NUQIPrdDeformabilityTarget, IsDeformed(), false);
}
