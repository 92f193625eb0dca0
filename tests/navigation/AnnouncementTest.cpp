/*
 * Checks what is announced about products and what can be read back through them, on the car
 * structure of the fixture. A recorder keeps the product events, while the tests subscribe to
 * knowledge events and declared insertions themselves. Much of what is asked of an instance goes
 * on to its reference: leftDoor is an instance of door, so door's listeners, part number and scale
 * are reached through it.
 */
#include "NUQIInstance.h"
#include "NUQIPLMComponentScale.h"
#include "NUQIProduct.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQPrdUFOClientCorePath.h"
#include "NavigationTest.h"
#include "PLMIOperationDeclaration.h"

using Events = NUQPLMPrivateEventServices;
using Announcement = CarTest;
using PartsList = CarTest;

TEST_F(Announcement, KeepsFatherAndObjectApartInBothForms) {
  constexpr auto kInstance = NUQPLMModelerEventEntityType::Instance;
  EXPECT_EQ(Events::LogProductEvent(leftDoor, car, kInstance, Action::Create, true), S_OK);
  // This form takes the father first and then a list of objects, the one above takes the object
  // first; both must record car as father and leftDoor as object.
  EXPECT_EQ(Events::LogProductEvent(car, Objects{leftDoor}, kInstance, Action::Remove, true), S_OK);
  EXPECT_EQ(Events::LogProductEvent(nullptr, Action::Create), E_INVALIDARG);

  EXPECT_THAT(recorder.Actions(), ElementsAre(Action::Create, Action::Remove));
  for (const NUQPLMEvent& event : recorder.events) {
    EXPECT_EQ(event.father, car);
    EXPECT_THAT(event.objects, ElementsAre(leftDoor));
  }
}

TEST_F(Announcement, RaisesAKnowledgeEventOnTheReferenceOfItsTarget) {
  NUQIHyxSignature_var inserted;
  EXPECT_EQ(Events::GetKnowledgeEvent("Inser", inserted.Out()), E_FAIL);
  ASSERT_EQ(Events::GetKnowledgeEvent("Inserted", inserted.Out()), S_OK);

  std::vector<std::string> heard;
  const NUQIInstance_var listened = door;
  const NUQSubscription subscription =
      listened->AddInstanceListener([&](const NUQIHyxSignature& event, const Objects& arguments) {
        heard.push_back(event.Name().Utf8() + " " + NameOf(arguments.First()));
      });
  Events::SendKnowledgeEvent(door, leftDoor, inserted);
  // The target is an instance, so the event is raised on its reference, door, where the listener
  // sits; the calls with a null argument are not heard.
  Events::SendKnowledgeEvent(leftDoor, rightDoor, inserted);
  Events::SendKnowledgeEvent(door, nullptr, inserted);
  Events::SendKnowledgeEvent(door, leftDoor, nullptr);
  Events::SendKnowledgeEvent(nullptr, leftDoor, inserted);
  EXPECT_THAT(heard, ElementsAre("Inserted Left", "Inserted Right"));
}

TEST_F(Announcement, ADeclaredPathOutlivesTheInterfacesItWasMadeFrom) {
  const auto path = NUQMake<NUQPrdUFOClientCorePath>();
  Object last;
  EXPECT_EQ(path->GetLastElement(last.Out()), E_FAIL);
  EXPECT_EQ(path->AddElement(nullptr), E_FAIL);
  const PLMIOperationDeclaration_var declaration = leftDoor;
  NUQOmxSR<NUQUFOServiceOutput> output;
  EXPECT_EQ(declaration->DeclareInsert({path}, output.Out()), E_INVALIDARG);

  // The temporary interfaces end with their statement, so the path must hold on to the objects
  // itself to name leftDoor afterwards.
  EXPECT_EQ(path->AddElement(AsNavReference(car).Get()), S_OK);
  EXPECT_EQ(path->AddElement(AsNavInstance(leftDoor).Get()), S_OK);
  EXPECT_EQ(path->GetLastElement(last.Out()), S_OK);
  EXPECT_EQ(last, leftDoor);

  int heard = 0;
  const NUQSubscription subscription = NUQUFOServiceOutput::Subscribe([&](const NUQUFOServiceOutput&) { ++heard; });
  ASSERT_EQ(declaration->DeclareInsert({path}, output.Out()), S_OK);
  // Emptying the path after the declaration shows that the output keeps its own copy of the
  // elements.
  EXPECT_EQ(path->RemoveAllElements(), S_OK);
  EXPECT_EQ(path->GetSize(), 0);
  EXPECT_THAT(output->GetPaths(), ElementsAre(ElementsAre(car, leftDoor)));
  EXPECT_EQ(heard, 1);
}

TEST_F(PartsList, AnInstanceHasItsOwnNameAndItsReferencesNumberChildrenAndScale) {
  const NUQIProduct_var product = leftDoor;
  EXPECT_EQ(product->SetPrdInstanceName("Driver"), S_OK);
  // The part number goes to door, the reference, whereas an instance name set on door itself is
  // refused and records no event.
  EXPECT_EQ(product->SetPartNumber("D-100"), S_OK);
  EXPECT_EQ(As<NUQIProduct>(door)->SetPrdInstanceName("Other"), E_FAIL);
  EXPECT_THAT(NamesOf(Objects{leftDoor, door}), ElementsAre("Driver", "D-100"));
  EXPECT_THAT(recorder.Actions(), ElementsAre(Action::ModifyAttributes, Action::ModifyAttributes));

  EXPECT_EQ(product->GetChildrenCount(), 1);
  EXPECT_EQ(product->RemoveProduct(As<NUQIProduct>(doorBolt).Get()), S_OK);
  EXPECT_THAT(Children(door), IsEmpty());

  NUQUnicodeString scale;
  // S_FALSE says that no scale is stored yet; it counts as success, so a caller testing with
  // SUCCEEDED alone would miss it.
  EXPECT_EQ(As<NUQIPLMComponentScale>(leftDoor)->GetScale(scale), S_FALSE);
  Store(door, NUQAttr::kScale, "SmallScale");
  EXPECT_EQ(As<NUQIPLMComponentScale>(leftDoor)->GetScale(scale), S_OK);
  EXPECT_EQ(scale, "SmallScale");
}
