/*
 * Tests how graphic properties in the legacy store are read, removed and migrated next to those in
 * the current store. SetLegacy fills the old store, HasLegacy asks its manager whether a holder
 * still has anything there, and a write with the new model, or the bulk function, moves the values
 * over. Listeners, a deleted instance and an absent factory then disturb that work.
 */
#include "GraphicsTest.h"
#include "NUQEntityStore.h"
#include "NUQIPrdOldPGPManagerFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPrdInternalPGPTarget.h"
#include "NUQPrdTraceChannels.h"
#include "OwnProcess.h"
#include "ScopedComponent.h"

namespace {

using enum NUQVisPropertyType;
using NUQPrdPGP::details::MigrateLegacyPGPOverloads;
using testing::HasSubstr;

class LegacyGraphics : public GraphicsTest {
 protected:
  static bool HasLegacy(const Path& holder) {
    NUQIPrdOldPGPManager_var manager;
    EXPECT_EQ(NUQInstantiateComponent<NUQIPrdOldPGPManagerFactory>(kOldPGPManagerFactoryName)
                  ->CreateForPath(manager.Out(), Objects(holder.begin(), holder.end())),
              S_OK);
    bool hasAny = false;
    EXPECT_EQ(manager->HasLegacyPGP(hasAny), S_OK);
    return hasAny;
  }
};

TEST_F(LegacyGraphics, AreReadLikeOthersAndMigrateAtTheFirstNewWrite) {
  for (const Path& holder : {Path{leftDoor, topHinge}, Path{door}, Path{hingePin}, Path{pinShape}}) {
    recorder.Clear();
    SetLegacy(holder, ValuesOf({{Width, 5}}));
    // The second legacy write adds the colour to the width that is already there.
    SetLegacy(holder, ValuesOf({{Color, 0x0A0B0C}}));
    EXPECT_EQ(Persisted(holder), ValuesOf({{Width, 5}, {Color, 0x0A0B0C}}));
    EXPECT_EQ(Inherited(holder), Persisted(holder));
    EXPECT_EQ(CountOverrides(holder.First()), 0);
    EXPECT_TRUE(HasLegacy(holder));

    Set(holder, ValuesOf({{Opacity, 7}}));
    EXPECT_EQ(Inherited(holder), ValuesOf({{Width, 5}, {Color, 0x0A0B0C}, {Opacity, 7}}));
    EXPECT_FALSE(HasLegacy(holder));
    // Three writes give two events: the legacy writes announce nothing, while the last one
    // announces the migration and then its own change.
    EXPECT_THAT(Touched(), ElementsAre(holder.Last(), holder.Last()));
  }
  EXPECT_EQ(CountOverrides(leftDoor), 1);
}

TEST_F(LegacyGraphics, HideTheCurrentStoreExceptFromInheritance) {
  Set(leftPin, ValuesOf({{Color, 1}, {Width, 1}}));
  SetLegacy(leftPin, ValuesOf({{Width, 2}}));
  SetLegacy({topHinge, hingePin}, ValuesOf({{Opacity, 3}}));
  // The holder's own values come from the legacy store alone as long as it has any, so the colour
  // is hidden. Inheritance still takes both from the current store: width 1, not 2.
  EXPECT_EQ(Persisted(leftPin), ValuesOf({{Width, 2}}));
  EXPECT_EQ(Inherited(leftPin), ValuesOf({{Color, 1}, {Width, 1}, {Opacity, 3}}));
}

TEST_F(LegacyGraphics, ARemovalReachesOneStoreOnly) {
  Set(leftPin, ValuesOf({{Width, 1}}));
  SetLegacy(leftPin, ValuesOf({{Width, 2}}));
  recorder.Clear();

  // The first removal clears the legacy value although the new model is on, and so uncovers width
  // 1. The second, with the new model off, leaves that current value in place.
  for (const bool useNewModel : {true, false}) {
    UseNewModel(useNewModel);
    EXPECT_EQ(Target(leftPin)->RemoveAllPersistedPGP(), S_OK);
    EXPECT_EQ(Persisted(leftPin), ValuesOf({{Width, 1}}));
  }
  EXPECT_THAT(Touched(), IsEmpty());

  UseNewModel(true);
  // The right pin has nothing stored, yet the removal succeeds and is announced.
  EXPECT_EQ(Target(rightPin)->RemoveAllPersistedPGP(), S_OK);
  EXPECT_THAT(Touched(), ElementsAre(hingePin));
}

TEST_F(LegacyGraphics, MigrationInBulkGoesOnAfterABadPathAndTracesEach) {
  IN_OWN_PROCESS("NUQPRDTRACE=pgp");
  std::vector<std::string> lines;
  const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
  const std::array subscriptions{nuqprdtrace::pgp::info.Subscribe(keep), nuqprdtrace::pgp::error.Subscribe(keep)};

  const std::vector<Path> overloads{leftPin, rightPin, {}, {pin}};
  for (const Path& holder : {leftPin, rightPin, Path{pin}}) SetLegacy(holder, ValuesOf({{Width, 5}}));
  // With the right door gone, two of the four overloads are bad: the right pin and the empty path.
  // They make the whole call fail but do not keep the other two from being migrated.
  ASSERT_EQ(TryDelete(rightDoor), S_OK);

  EXPECT_EQ(MigrateLegacyPGPOverloads(overloads), E_FAIL);
  for (const Path& holder : {leftPin, Path{pin}}) {
    EXPECT_FALSE(HasLegacy(holder));
    EXPECT_EQ(Persisted(holder), ValuesOf({{Width, 5}}));
  }
  EXPECT_THAT(recorder.Reports(), ElementsAre("size > 0"));
  EXPECT_THAT(lines, testing::Contains(HasSubstr("Successfully migrated this PGP overload")).Times(2));
  EXPECT_THAT(lines, testing::Contains(HasSubstr("Error, the overload path is invalid")).Times(2));
  EXPECT_EQ(MigrateLegacyPGPOverloads({}), S_OK);
}

TEST_F(LegacyGraphics, AFailedMigrationStopsTheWrite) {
  SetLegacy({hingePin}, ValuesOf({{Width, 5}}));
  // The migration announces its change before the new values are written, so deleting the instance
  // at that moment makes the whole write fail.
  const NUQSubscription deleteOnFirstChange =
      NUQPLMCommonPrivateEventServices(kProductEventChannel).Subscribe([&](const NUQPLMEvent& event) {
        // The listener tries; the test looks at the write.
        if (event.action == Action::ModifyGraphicProperties) std::ignore = TryDelete(hingePin);
      });
  EXPECT_EQ(Target({hingePin})->SetAllPersistedPGP(ValuesOf({{Opacity, 7}})), E_FAIL);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_PGPMigrateLegacyPGPFailure"));
}

TEST_F(LegacyGraphics, AListenerMayEndTheTargetThatIsMigrating) {
  SetLegacy({hingePin}, ValuesOf({{Width, 5}}));
  const NUQIPrdPGPTarget_var target = Target({hingePin});
  const NUQSubscription readWithoutReference =
      NUQPLMCommonPrivateEventServices(kProductEventChannel).Subscribe([&](const NUQPLMEvent& event) {
        if (event.action != Action::ModifyGraphicProperties) return;
        // The reference disappears while the target is in the middle of its write. A read through
        // the same target then fails, but the write must still finish with the old and the new
        // value.
        NUQEntityStore::Current().Unload(NUQEntity::Of(pin.Get()));
        Values values;
        EXPECT_EQ(target->GetAllInheritedPGP(values), E_UNEXPECTED);
      });
  EXPECT_EQ(target->SetAllPersistedPGP(ValuesOf({{Opacity, 7}})), S_OK);
  EXPECT_EQ(Persisted({hingePin}), ValuesOf({{Width, 5}, {Opacity, 7}}));
}

TEST_F(LegacyGraphics, AnInstanceDropsOnlyThoseThatBeginWithIt) {
  for (const Path& holder : {leftPin, rightPin, Path{leftDoor}}) SetLegacy(holder, ValuesOf({{Width, 5}}));
  EXPECT_EQ(As<NUQIScopingObjectForOldPGPPMRPrivateReps>(leftDoor)->RemoveLegacyGraphicProperties(), S_OK);
  EXPECT_FALSE(HasLegacy(leftPin) || HasLegacy({leftDoor}));
  // This path ends in the same instances as the left one but begins with another door, so its
  // values are kept.
  EXPECT_TRUE(HasLegacy(rightPin));
}

TEST_F(LegacyGraphics, NoTargetWorksWithoutTheLegacyFactory) {
  // The variable keeps the replacement in force to the end of the test; an unnamed temporary would
  // end at once.
  const auto absent = ScopedComponent("NUQPrdOldPGPManagerFactory", nullptr);
  EXPECT_EQ(Target(leftPin)->RemoveAllPersistedPGP(), E_UNEXPECTED);
  EXPECT_THAT(recorder.Reports(), ElementsAre("spOldPGPMgrFactory", "PRD_BadPGPTargetAncestor"));
  EXPECT_EQ(MigrateLegacyPGPOverloads({Path{pin}}), E_FAIL);
}

}  // namespace
