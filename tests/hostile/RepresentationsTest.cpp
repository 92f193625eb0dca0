/*
 * Calls the interfaces and services for representations with null, deleted and wrong-kind
 * arguments, or on deleted receivers, and holds every call to a fixed outcome. The answers are
 * compared as Outcome values: codes by name, error ids by their text, bools as true or false, and
 * a null handle or an empty list as nullptr. A plain S_OK differs from kStores, which stands for
 * success after a change. Where a method has both kinds of row, the ARGUMENT row varies one
 * argument and the ON_DELETED row passes usable ones, so that a changed outcome points to one
 * cause.
 */
#include "HostileTest.h"
#include "NUQIPLMBasicRepresentationsForMigration.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPLMPrdCloneRepresentation.h"
#include "NUQIPLMPrivateRepresentations.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdMultiRepQualificationProfile.h"
#include "NUQIPrdMultiRepQualificationSpec.h"
#include "NUQIPrdReferenceServices.h"
#include "NUQIPrdRepInstance.h"
#include "NUQIPrdRepresentationFactory.h"
#include "NUQIPrdRepresentationServices.h"
#include "NUQIPrdRepresentations.h"
#include "NUQIPrdWorkMode.h"
#include "NUQIPrdXCADReference.h"
#include "NUQIPsiRepRefApplicativeDataAccess.h"
#include "NUQIPsiRepRefControlledAttributes.h"
#include "NUQIPsiRepRefDataAccess.h"
#include "NUQIPsiRepRefDataAccessNativeAndCollaborative.h"
#include "NUQIPsiRepresentationLoadMode.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPLMRepresentationsServices.h"
#include "NUQPLMType.h"
#include "NUQPrdPccRepPrivateServices.h"
#include "PLMIAggregatedRepresentations.h"
#include "PLMIBoundingBoxMgt.h"
#include "PLMIRepInstance.h"
#include "PLMIRepInstances.h"
#include "PLMIRepReferenceNonORMEXDataAccess.h"
#include "RepReferenceWithNonORMEXContentPreCond.h"

using HostileRepresentations = HostileTest;

// One row to a line. Above each table, what its columns of outcomes stand for.
// clang-format off

TEST_F(HostileRepresentations, Instances) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(shape, door, As<NUQIPLMRepInstances>(car)->AddRepInstance({}, x, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  // An x of the wrong kind gets E_FAIL here, but E_INVALIDARG from PLMIRepInstances::Remove below.
  // The two interfaces are not interchangeable for a caller that tells these codes apart.
  ARGUMENT(shape1, shape, As<NUQIPLMRepInstances>(hinge)->RemoveRepInstance(x), E_INVALIDARG, E_FAIL, E_FAIL);
  // The two rows of ReplaceRepInstance vary the old instance and then its replacement. A wrong old
  // instance gives E_NOINTERFACE, a wrong replacement E_FAIL.
  ARGUMENT(shape1, pin1, As<NUQIPLMRepInstances>(hinge)->ReplaceRepInstance(x, shape, out), E_INVALIDARG, E_FAIL, E_NOINTERFACE);
  ARGUMENT(shape, door, As<NUQIPLMRepInstances>(hinge)->ReplaceRepInstance(shape1, x, out), E_INVALIDARG, E_FAIL, E_FAIL);
  ARGUMENT(shape1, shape, As<PLMIRepInstances>(hinge)->Remove(x), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(shape, door, As<PLMIRepInstances>(car)->AddRepresentationInstanceFromRepReferenceType(nullptr, x, out, nullptr), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  // shape1 fills both places because the row records a refusal in every case: E_INVALIDARG whether
  // it is null, deleted or alive.
  ARGUMENT(shape1, shape1, As<PLMIRepInstances>(car)->AddRepresentationInstanceFromProxy(x, shape, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  // Passing this check does not prove that the representation is alive: a deleted one gets S_OK
  // here, while AddRepInstance refuses it with E_FAIL. Null and the wrong kind throw instead of
  // returning a code.
  ARGUMENT(shape, door, NUQPLMRepInstanceCreationServices::CheckAddAllowed(car, x, "Name"), kThrows, S_OK, kThrows);
  // The first argument fails differently from the second: null or the wrong kind comes back as
  // E_FAIL and does not throw.
  ARGUMENT(car, face, NUQPLMRepInstanceCreationServices::CheckAddAllowed(x, shape, "Name"), E_FAIL, S_OK, E_FAIL);
  // S_OK and not kStores: null and the wrong kind are accepted without a change, so success does
  // not mean that a name was set.
  ARGUMENT(shape, door, NUQPLMRepInstanceCreationServices::SetMonoInstantiableRepInstanceName(hinge, x), S_OK, E_FAIL, S_OK);
  ARGUMENT(shape1, shape, NUQPLMRepInstanceCreationServices::SetRepInstanceName(hinge, shape, x), kThrows, E_FAIL, kThrows);
  // The answer is true for a deleted instance, although RemoveRepInstance then returns E_FAIL.
  // False covers both null and the wrong kind, so it gives no reason.
  ARGUMENT(shape1, shape, NUQPLMRepresentationsServices::CanRepInstanceBeRemoved(x), false, true, false);
  ARGUMENT(shape, shape1, NUQPLMRepresentationsServices::CanRepReferenceBeRemoved(x), false, true, false);
  ON_DELETED(hinge, NUQIPLMRepInstances, AddRepInstance({}, shape, out), E_FAIL);
  ON_DELETED(hinge, NUQIPLMRepInstances, RemoveRepInstance(shape1), E_FAIL);
  // An id is expected where the neighbouring rows have E_FAIL: Outcome::With replaces that code
  // when the call has left an error current.
  ON_DELETED(hinge, NUQIPLMRepInstances, ReplaceRepInstance(shape1, shape, out), "ProductERR_32");
  ON_DELETED(hinge, NUQIPLMRepInstances, GetRepInstanceByName("Shape.1", out), E_FAIL);
  ON_DELETED(hinge, NUQIPLMRepInstances, Count(out), E_FAIL);
  // There is no code in this answer. An empty or null result counts as nullptr, so a deleted
  // receiver looks the same as one without instances.
  ON_DELETED(hinge, NUQIPLMRepInstances, ListAll(), nullptr);
  ON_DELETED(shape1, NUQIPrdRepInstance, GetRepresentationType(out), E_FAIL);
  ON_DELETED(shape1, NUQIPrdRepInstance, GetVisualization(out), E_FAIL);
  ON_DELETED(shape1, PLMIRepInstance, GetRepReferenceInstanceOf(out), E_FAIL);
  ON_DELETED(shape1, NUQIPLMNavRepInstance, GetFather(out), E_FAIL);
}

TEST_F(HostileRepresentations, CreationAndRemoval) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  const auto factory = NUQInstantiateComponent<NUQIPrdRepresentationFactory>("NUQEPrdRepresentationFactory");
  // Needed by the deleted-receiver row for AddRepWithAuthoringFromType: with a real type, the
  // refusal there comes from the door.
  const NUQIType_var type = TypeNamed(NUQTypeName::k3DShape);
  ARGUMENT(door, door, factory->CreateRepRefWithAuthoringFromType(x, {}, "NUQPart", true, true, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(shape, shape, factory->CreateRepRefWithAuthoringFromProxy(x, {}, "NUQPart", true, true, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  // Null gives E_FAIL here but E_INVALIDARG from the factory's CreateRepRefWithAuthoringFromProxy
  // above, while a deleted or wrong x gives E_INVALIDARG from both.
  ARGUMENT(shape, shape, As<NUQIPrdRepresentations>(car)->AddRepWithAuthoringFromProxy(x, {}, "NUQPart", true, true, out), E_FAIL, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(shape, shape, As<NUQIPrdRepresentations>(car)->CreateRepresentation(x, {}, {}, {}, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(shape, shape, As<NUQIPLMBasicRepresentationsForMigration>(car)->AddRepresentation(x, {}, nullptr, out), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(ownShape, shape1, As<PLMIAggregatedRepresentations>(door)->Remove(x), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  // Only null is E_INVALIDARG here. The wrong kind gives E_FAIL, unlike in the row above for
  // aggregated representations.
  ARGUMENT(privateShape, hinge1, As<NUQIPLMPrivateRepresentations>(door)->RemovePrivateRepresentation(x), E_INVALIDARG, E_FAIL, E_FAIL);
  ON_DELETED(door, NUQIPrdRepresentations, AddRepWithAuthoringFromType(type, {}, "NUQPart", true, true, out), E_FAIL);
  ON_DELETED(door, PLMIAggregatedRepresentations, Remove(ownShape), E_FAIL);
  ON_DELETED(door, PLMIAggregatedRepresentations, List(out), E_FAIL);
  ON_DELETED(door, NUQIPLMPrivateRepresentations, CreatePrivateRepresentation({}, "NUQPart", out), E_FAIL);
  ON_DELETED(door, NUQIPLMPrivateRepresentations, RemovePrivateRepresentation(privateShape), E_FAIL);
  ON_DELETED(door, NUQIPLMPrivateRepresentations, Count(out), E_FAIL);
}

TEST_F(HostileRepresentations, Content) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(face, door, NUQPrdPccRepPrivateServices::RetrieveRepRefOfLinkableObj(x, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(face, door, As<NUQIPrdReferenceServices>(hinge)->RetrieveRepInstances(x, out), E_INVALIDARG, E_FAIL, E_FAIL);
  // The wrong kind gets S_OK, so the code alone does not tell a caller that x could have instances
  // at all.
  ARGUMENT(hinge, shape, NUQPrdPccRepPrivateServices::RetrieveRepInstances(x, face, out), E_INVALIDARG, E_FAIL, S_OK);
  ARGUMENT(car, shape, As<NUQIPrdRepresentationServices>(shape)->BuildRepOccurrencePath(x, out), E_FAIL, E_FAIL, E_FAIL);
  // The comparison makes the answer a bool, so 0 counts as false and is not read as the code S_OK.
  ARGUMENT(shape, door, RepReferenceWithNonORMEXContentPreCond(x) != 0, false, false, false);
  // Success on a deleted receiver, unlike the other deleted-receiver rows of this table, which all
  // expect E_FAIL.
  ON_DELETED(hinge, NUQIPrdReferenceServices, ListLoadedDataOfRepresentations(out), S_OK);
  // The same call as in the ARGUMENT row above, now with a live car and a deleted shape. Both
  // sides end in E_FAIL, so the code does not tell which one was at fault.
  ON_DELETED(shape, NUQIPrdRepresentationServices, BuildRepOccurrencePath(car, out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepresentationReference, GetRepresentationType(out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepresentationReference, ListInstances(out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepresentationLoadMode, SetLoadMode(NUQIPsiRepresentationLoadMode::LoadingMode::Edit), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepresentationLoadMode, GetRetrieveMode(out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepRefDataAccess, GetLoadedData(out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepRefDataAccessNativeAndCollaborative, GetNativeRepRefStatus(false, out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepRefDataAccessNativeAndCollaborative, GetCollaborativeRepRefStatus(false, out), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepRefApplicativeDataAccess, CreateApplicativeContainer(out, "Notes", any, {}, {}), E_FAIL);
  ON_DELETED(shape, PLMIRepReferenceNonORMEXDataAccess, GetContent(out, out), E_FAIL);
  ON_DELETED(shape, PLMIBoundingBoxMgt, SetAbstract3DRepRefBBPoints({}, {1, 1, 1}), E_FAIL);
  ON_DELETED(shape, NUQIPsiRepRefControlledAttributes, SetMandatory(false), E_FAIL);
  ON_DELETED(hinge, NUQIPrdXCADReference, GetMappingTable(out), E_FAIL);
  ON_DELETED(hinge, NUQIPrdXCADReference, GetObjectFromXCADId("Id", out, out), E_FAIL);
}

TEST_F(HostileRepresentations, ClonesAndWorkModes) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  using Cloner = NUQIPLMPrdCloneRepresentation;
  const auto edit = NUQIPrdWorkMode::RepMode::Edit;
  ARGUMENT(shape, door, As<Cloner>(car)->CloneRepresentation(x, out), E_FAIL, E_FAIL, E_FAIL);
  // One bad element is enough to refuse a list whose first element is good. A null in the list
  // gives E_INVALIDARG, although the single clone above answers null with E_FAIL. The braces stand
  // inside the call's parentheses, which keeps their comma from splitting the macro's arguments.
  ARGUMENT(shape, door, As<Cloner>(car)->CloneRepresentationList({shape, x}, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  // The wrong x is shape, which is the right one for CloneRepresentation: the two methods do not
  // take the same representations.
  ARGUMENT(ownShape, shape, As<Cloner>(car)->CloneMonoInstantiableRepresentation(x, out), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(ownShape, shape, As<Cloner>(car)->CloneMonoInstantiableRepresentationList({ownShape, x}, out), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ON_DELETED(door, Cloner, CloneRepresentation(shape, out), E_FAIL);
  ON_DELETED(door, Cloner, CloneMonoInstantiableRepresentation(ownShape, out), E_FAIL);
  // The four work mode calls are shared between hinge and hinge1, as both give out this interface
  // and both must refuse once deleted.
  ON_DELETED(hinge, NUQIPrdWorkMode, SetWorkMode(edit, true), E_FAIL);
  ON_DELETED(hinge1, NUQIPrdWorkMode, SetWorkModeByName("EditMode"), E_FAIL);
  ON_DELETED(hinge, NUQIPrdWorkMode, SetRepInstanceWorkMode(edit, "Shape.1"), E_FAIL);
  ON_DELETED(hinge1, NUQIPrdWorkMode, ListRepWorkModes(out), E_FAIL);
}

// These interfaces report through what they return and not through codes. The type is declared
// before the rows, so its name is a known one in every call. It is held as a string_view, which
// owns no characters: the text behind it has to outlive the whole table.
TEST_F(HostileRepresentations, Qualification) {
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  const std::string_view type = NUQPLMType::Declare({.name = "HostileQualification", .base = NUQTypeName::kQualificationRelation}).Name();
  ON_DELETED(shape, NUQIPrdMultiRepQualificationSpec, SetQualification(type), nullptr);
  // The method returns nothing, so kReturns says only that the call came back without throwing,
  // not that a qualification was removed.
  ON_DELETED(shape, NUQIPrdMultiRepQualificationSpec, RemoveQualification(), kReturns);
  // Even a method that creates on demand can answer null, so the result has to be tested before
  // use.
  ON_DELETED(profile, NUQIPrdMultiRepQualificationProfile, GetOrCreatePrioritizedQualification(type), nullptr);
  ON_DELETED(profile, NUQIPrdMultiRepQualificationProfile, ReplaceEssentialQualificationAt(1, type), nullptr);
  ON_DELETED(profile, NUQIPrdMultiRepQualificationProfile, ListEssentialQualifications(), nullptr);
  // As with RemoveQualification, a deleted receiver gives the caller no sign that nothing could be
  // reset.
  ON_DELETED(profile, NUQIPrdMultiRepQualificationProfile, Reset(), kReturns);
}
