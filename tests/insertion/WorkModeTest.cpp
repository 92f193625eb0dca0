/*
 * Switches the work mode of the representations in a small car and door structure, by name, by
 * number or for a single representation, and reads the modes back to see what changed. The fixture
 * builds the structure afresh for each test and hands out the current loader, whose steps the
 * tests replace to refuse a switch, fail a load or record it. Statuses tell the outcomes apart:
 * S_OK, S_FALSE when there is nothing to switch, and E_FAIL. Modes belong to the reference, so a
 * switch through one instance shows on its siblings.
 */
#include "AssemblyTest.h"
#include "NUQIPrdWorkMode.h"
#include "NUQOmbRepLoader.h"
#include "NUQPLMLifeCycle.h"
#include "RepresentationBuilder.h"

namespace {

using Mode = NUQIPrdWorkMode::RepMode;

/// A car that holds a door twice. The car shows a body, the door a panel and a window; all begin in `Edit`.
class WorkMode : public AssemblyTest {
 protected:
  // Returns the shape itself, not the instance that attaching it creates. Tests that need the
  // instance address it by name, such as "Panel.1".
  static Object Show(const Object& product, std::string_view name) {
    Object shape = Rep::Shape(name);
    Rep::Attach(product, shape);
    return shape;
  }

  static NUQIPrdWorkMode_var Of(const Object& product) { return product; }

  // Usable only where at least one representation is listed: a product without any answers
  // S_FALSE, which fails the expectation here.
  static NUQListOfRepMode ModesOf(const Object& product) {
    NUQListOfRepMode modes;
    EXPECT_EQ(Of(product)->ListRepWorkModes(modes), S_OK);
    return modes;
  }

  /// A step of the loader that fails for these representations, with an error named after each.
  static NUQOmbRepLoader::Step FailingFor(const Objects& representations) {
    // The set is captured by copy because the step outlives the call that made it.
    return [representations](NUQBaseUnknown& representation, Mode) {
      if (!representations.Contains(&representation)) return S_OK;
      return NUQError::GetReturn(NUQReturnKind::Failure,
                                 std::make_shared<NUQInputError>(NameOf(&representation), "Loader"));
    };
  }

  static std::string TakeErrorId() {
    const NUQErrorPtr error = NUQError::NUQGetLastError();
    return error ? error->GetMsgId() : "";
  }

  const Object car = Reference("Car");
  const Object door = Reference("Door");
  const Object leftDoor = Add(car, door);
  const Object rightDoor = Add(car, door);
  const Object body = Show(car, "Body");
  const Object panel = Show(door, "Panel");
  const Object window = Show(door, "Window");
  NUQOmbRepLoader& loader = NUQOmbRepLoader::Current();
};

TEST_F(WorkMode, IsSetByNameThroughTheWholeStructure) {
  // Each expected mode differs from the one before it, so a name that changed nothing would be
  // noticed. "" comes after Visualization and must bring back Edit.
  const std::pair<std::string_view, Mode> cases[] = {{"BRepMode", Mode::BRep},          {"EditMode", Mode::Edit},
                                                     {"VisuMode", Mode::Visualization}, {"", Mode::Edit},
                                                     {"ProdMode", Mode::Visualization}, {"Edit", Mode::Edit}};
  for (const auto& [name, mode] : cases) {
    EXPECT_EQ(Of(car)->SetWorkModeByName(name), S_OK);
    EXPECT_THAT(ModesOf(car), ElementsAre(mode)) << name;
    EXPECT_THAT(ModesOf(door), ElementsAre(mode, mode)) << name;
  }
}

TEST_F(WorkMode, IsSetByNumberOnTheReferenceOfAnInstanceAlone) {
  const Object handle = Reference("Handle");
  Add(door, handle);
  Show(handle, "Grip");
  // Codes outside 0 to 5 end as PLM. The 2 before 7 and before -1 sets another code first, so that
  // their result cannot be left over from the previous step.
  for (const int code : {1, 2, 3, 4, 5, 0, 2, 7, 2, -1}) {
    const Mode expected = code >= 0 && code <= 5 ? Mode{code} : Mode::PLM;
    EXPECT_EQ(Of(leftDoor)->SetWorkMode(Mode{code}, /*recursive=*/false), S_OK);
    // Set through the left door and read through the right one, since both share the reference
    // that holds the modes.
    EXPECT_THAT(ModesOf(rightDoor), ElementsAre(expected, expected)) << code;
  }
  // Without recursion neither the product above the door nor the handle below it may change.
  EXPECT_THAT(ModesOf(car), ElementsAre(Mode::Edit));
  EXPECT_THAT(ModesOf(handle), ElementsAre(Mode::Edit));
}

TEST_F(WorkMode, TellsWhenThereIsNothingToSwitch) {
  const Object fleet = Reference("Fleet");
  const Object instance = Add(fleet, car);
  // The trailer shows nothing. It keeps the fleet from being empty after the car is removed, so
  // the later S_FALSE comes from a walk that visits a child and finds no representation.
  Add(fleet, Reference("Trailer"));
  NUQListOfRepMode modes;
  EXPECT_EQ(Of(fleet)->ListRepWorkModes(modes), S_FALSE);
  EXPECT_EQ(Of(fleet)->SetWorkMode(Mode::BRep, /*recursive=*/false), S_FALSE);
  EXPECT_THAT(ModesOf(car), ElementsAre(Mode::Edit));
  EXPECT_EQ(Of(fleet)->SetWorkMode(Mode::BRep, /*recursive=*/true), S_OK);

  ASSERT_EQ(TryRemove(fleet, instance), S_OK);
  EXPECT_EQ(Of(fleet)->SetWorkMode(Mode::BRep, /*recursive=*/true), S_FALSE);
  EXPECT_EQ(Of(instance)->SetWorkMode(Mode::BRep, /*recursive=*/true), E_FAIL);
}

TEST_F(WorkMode, IsSetAndReadForOneRepresentation) {
  // The instance name is looked up in the reference of the left door. "Body.1" below fails because
  // it hangs under the car.
  EXPECT_EQ(Of(leftDoor)->SetRepInstanceWorkMode(Mode::Visualization, "Panel.1"), S_OK);
  EXPECT_THAT(ModesOf(door), ElementsAre(Mode::Visualization, Mode::Edit));
  EXPECT_EQ(Of(door)->SetRepInstanceWorkMode(Mode{9}, "Window.1"), S_OK);
  EXPECT_EQ(Of(door)->SetRepInstanceWorkMode(Mode::BRep, "Body.1"), E_FAIL);

  // A marker value: the failed read must leave it untouched.
  Mode mode = Mode::VisuRep;
  EXPECT_EQ(Of(door)->GetRepInstanceWorkMode(mode, "Body.1"), E_FAIL);
  EXPECT_EQ(mode, Mode::VisuRep);
  EXPECT_EQ(Of(door)->GetRepInstanceWorkMode(mode, "Window.1"), S_OK);
  EXPECT_EQ(mode, Mode::PLM);
}

TEST_F(WorkMode, PassesOverRepresentationsThatAreOutOfReach) {
  EXPECT_EQ(NUQPLMLifeCycle::Unload(panel.Get()), S_OK);
  loader.canReach = [this](const NUQBaseUnknown& representation) { return body != &representation; };
  EXPECT_EQ(Of(car)->SetWorkModeByName("BRepMode"), S_OK);
  EXPECT_THAT(ModesOf(car), ElementsAre(Mode::Edit));
  // One entry, not two: the unloaded panel is missing from the list, while the window is switched.
  EXPECT_THAT(ModesOf(door), ElementsAre(Mode::BRep));
}

TEST_F(WorkMode, FailsWithTheErrorOfALoneSetbackOfEitherKindAndSwitchesTheRest) {
  // The panel is refused or fails in every case, which is why its mode can be checked the same way
  // for all. A lone setback passes on its own error, and two setbacks of any mix leave no error
  // id.
  const struct {
    Objects refused, failed;
    std::string_view error;
  } cases[] = {{{panel}, {}, "Panel"},
               {{}, {panel}, "Panel"},
               {{panel}, {window}, ""},
               {{panel, window}, {}, ""},
               {{}, {panel, window}, ""}};
  // The last of the modes goes through the wizard.
  for (const Mode mode : {Mode::BRep, Mode::Visualization2}) {
    for (const auto& setbacks : cases) {
      SCOPED_TRACE(&setbacks - cases);
      // Clears the steps of the previous case, which would otherwise also refuse the return to
      // Edit.
      loader = {};
      ASSERT_EQ(Of(car)->SetWorkModeByName("EditMode"), S_OK);
      loader.checkSwitch = FailingFor(setbacks.refused);
      loader.load = FailingFor(setbacks.failed);

      EXPECT_EQ(Of(car)->SetWorkMode(mode, /*recursive=*/true), E_FAIL);
      EXPECT_EQ(TakeErrorId(), setbacks.error);
      EXPECT_THAT(ModesOf(car), ElementsAre(mode));
      EXPECT_EQ(ModesOf(door).First(), Mode::Edit);
    }
  }
}

TEST_F(WorkMode, NeverBlamesAnOlderError) {
  // Refused because the car already holds the door. It comes first so that a failure lies before
  // the switch, whose own step then fails with a bare status.
  ASSERT_EQ(TryAdd(door, car), E_FAIL);
  loader.checkSwitch = [](NUQBaseUnknown&, Mode) { return E_UNEXPECTED; };
  EXPECT_EQ(Of(car)->SetWorkMode(Mode::BRep, /*recursive=*/false), E_FAIL);
  EXPECT_EQ(TakeErrorId(), "");
}

TEST_F(WorkMode, LoadsEachRepresentationOnceInADeepAndSharedStructure) {
  // The body now hangs under both car and door, yet must be loaded once.
  Rep::Attach(door, body);
  Object top = car;
  for (int level = 0; level < 5000; ++level) {
    // Each new level holds the previous top twice. 5000 levels give 2^5000 paths to the car, so a
    // walk that does not remember visited products would never end.
    const Object below = std::exchange(top, Reference("Level"));
    for (const char* name : {"A", "B"}) Entity(NUQTypeName::kInstance, name, top, below);
  }
  Objects loaded;
  loader.load = [&](NUQBaseUnknown& representation, Mode) {
    loaded.Append(&representation);
    return S_OK;
  };
  EXPECT_EQ(Of(top)->SetWorkModeByName("BRepMode"), S_OK);
  // Everything is in BRep already, so this second switch must add nothing to the record.
  EXPECT_EQ(Of(car)->SetWorkModeByName("BRepMode"), S_OK);
  EXPECT_THAT(loaded, ElementsAre(body, panel, window));
}

}  // namespace
