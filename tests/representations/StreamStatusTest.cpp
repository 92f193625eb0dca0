#include "NUQIPsiRepRefDataAccessNativeAndCollaborative.h"
#include "NUQOmbXConverterManager.h"
#include "NUQScopeGuard.h"
#include "RepresentationTest.h"

namespace {

using enum RepRefDataAccess;
using Key = NUQOmbLoadableDataUniqueKey;
using Mode = NUQIPsiRepresentationLoadMode::LoadingMode;
using Status = NUQ3DPhysicalRepRefStatus;

/// Loading mode, access mode, type, actions, and the flags that are raised.
std::string Describe(const Status& status) {
  return std::to_string(static_cast<int>(status.loadingMode)) + " " +
         std::to_string(static_cast<int>(status.accessMode)) + " " + status.representationType.Utf8() + " [" +
         status.allowedActions.Utf8() + "]" + (status.isInAuthoringMode ? " authoring" : "") +
         (status.isNative ? " native" : "");
}

class StreamStatus : public RepresentationTest {
 protected:
  std::string Native(bool conversionOption = false) const {
    std::unique_ptr<Status> status;
    const HRESULT result = access->GetNativeRepRefStatus(conversionOption, status);
    EXPECT_EQ(result, status ? S_OK : E_FAIL);
    return status ? Describe(*status) : "fails";
  }

  std::vector<std::string> Collaborative(HRESULT expected) const {
    NUQListValNUQ3DPhysicalRepRefStatus statuses;
    EXPECT_EQ(access->GetCollaborativeRepRefStatus(false, statuses), expected);
    std::vector<std::string> descriptions;
    for (const Status& status : statuses) descriptions.push_back(Describe(status));
    return descriptions;
  }

  const Object shape = Rep::Shape("Shape");
  const NUQIPsiRepRefDataAccessNativeAndCollaborative_var access = shape;
  NUQOmbRepStreams& streams = Rep::Content(shape).streams;
  NUQOmbStreamDescriptor& main = streams.descriptors[Key::MainAuthoring];
};

TEST_F(StreamStatus, FollowsTheModeTheAccessAndTheContent) {
  const struct {
    const char* mode;
    RepRefDataAccess access;
    const char* lateType;
    const char* expected;
  } cases[] = {
      {"PLM_Mode", ReadWrite, "NUQPart", "0 1 NUQPart [] native"},
      {"AuthoringVisu_Mode", ReadWrite, "NUQPart", "1 1 NUQPart [View|] native"},
      {"K1Visu_Mode", ReadOnly, "uvr", "1 2 uvr [View|] native"},
      {"PartBRep_Mode", ReadWrite, "NUQPart", "2 1 NUQPart [View|Link|] native"},
      {"PartEdit_Mode", ReadWrite, "NUQPart", "3 1 NUQPart [View|Link|Edit|] native"},
      {"PartEdit_Mode", Locked, "NUQPart", "3 2 NUQPart [View|Link|] native"},
      {"VisuRep_Mode", ReadWrite, "NUQPart", "4 1 NUQPart [] native"},
      {"AuthoringVisu2_Mode", ReadWrite, "xmlgeom", "5 1 xmlgeom [View|] native"},
      {"Authoring_Mode", ReadWrite, "NUQPart", "1 1 NUQPart [View|] authoring native"},
      {"Authoring_Mode", ReadWrite, "model", "2 1 model [View|Link|] authoring native"},
      {"Authoring_Mode", ReadWrite, "NUQData", "3 1 TechnologicalRepresentation [View|Link|Edit|] authoring native"},
      {"Authoring_Mode", ReadOnly, "drwLight", "3 2 drwLight [View|Link|] authoring"},
      {"Authoring_Mode", ReadOnly, "Notes", "3 2 Notes [Link|] authoring"},
      {"AuthoringFullEdit_Mode", ReadWrite, "NUQPart", "3 1 NUQPart [View|Link|Edit|] native"},
      {"AuthoringFullExtended_Mode", ReadWrite, "vzq", "1 1 vzq [View|Link|] native"},
      {"Sleep_Mode", ReadWrite, "NUQPart", "fails"},
      {"PartEdit_Mode", None, "NUQPart", "fails"},
  };
  for (const auto& row : cases) {
    streams.loadingMode = row.mode;
    streams.access = row.access;
    main.qualifiers.lateType = row.lateType;
    EXPECT_EQ(Native(), row.expected) << row.mode;
  }
}

TEST_F(StreamStatus, CountsAModelAsNativeOnlyInTheDesignDiscipline) {
  main.qualifiers.lateType = "model";
  Store(shape, NUQAttr::kDiscipline, "Design");
  EXPECT_TRUE(As<NUQIPsiRepresentationReference>(shape)->IsNativeRepresentation());
  Store(shape, NUQAttr::kDiscipline, "Drafting");
  EXPECT_FALSE(As<NUQIPsiRepresentationReference>(shape)->IsNativeRepresentation());
  EXPECT_EQ(Native(), "3 1 model [View|Link|Edit|]");
}

TEST_F(StreamStatus, OffersConversionOfAWritableStream) {
  NUQOmbXConverterManager::Register({.source = "NUQPart", .format = "mesh", .isOptional = true});
  EXPECT_EQ(Native(false), "3 1 NUQPart [View|Link|Edit|] native");
  EXPECT_EQ(Native(true), "3 1 NUQPart [View|Link|Edit|Convert|] native");
  streams.access = ReadOnly;
  EXPECT_EQ(Native(true), "3 2 NUQPart [View|Link|] native");
}

TEST_F(StreamStatus, OffersToDownloadAForeignDocument) {
  NUQOmbNonORMEXStreamDescriptorServices::DeclareNonORMEXSDType("Sheet");
  main = {.qualifiers = {.lateType = "Sheet"}, .typeName = "NUQDrawing"};
  for (const char* silent : {"CollaborativeEdit_Mode", "K1INK2_Mode"}) {
    streams.loadingMode = silent;
    EXPECT_EQ(Native(), "1 1 NUQDrawing []");
  }
  streams.loadingMode = "Authoring_Mode";
  EXPECT_EQ(Native(), "3 1 NUQDrawing [View|Edit|Download|] authoring");
  streams.access = ReadOnly;
  EXPECT_EQ(Native(), "3 2 NUQDrawing [View|] authoring");
  main.qualifiers.qualifierName = "Collaborative";
  EXPECT_EQ(Native(), "3 2 NUQDrawing [View|Download|] authoring");
  main.qualifiers.format = NUQOmbStreamDescriptorFormat_Derived;
  EXPECT_EQ(Native(), "3 2 NUQDrawing [View|] authoring");

  const auto disabled = NUQSetForScope(NUQOmbVariables::DisableNonORMEXLateTyping, true);
  EXPECT_EQ(Native(), "3 2 Sheet [] authoring");
  EXPECT_EQ(ContentOf(shape), "NUQDrawing");
}

TEST_F(StreamStatus, ListsCollaborativeStreamsPastAFailureAndReportsIt) {
  EXPECT_THAT(Collaborative(S_FALSE), IsEmpty());
  streams.modeTuples.emplace();
  EXPECT_THAT(Collaborative(S_OK), IsEmpty());

  streams.modeTuples = {{ReadOnly, "Sleep_Mode", {Key::MainAuthoring}},
                        {ReadOnly, "K1Visu_Mode", {Key{9}, Key::MainAuthoring}},
                        {ReadOnly, "PartBRep_Mode", {Key::MainAuthoring}}};
  EXPECT_THAT(Collaborative(E_FAIL), ElementsAre("2 2 NUQPart [View|Link|] native"));
}

TEST_F(StreamStatus, OffersConversionOfAllStreamsAfterTheWritableMainOne) {
  NUQOmbXConverterManager::Register({.source = "vzq", .format = "mesh"});
  streams.descriptors[Key{1}] = {.qualifiers = {.lateType = "vzq"}};
  streams.modeTuples = {{ReadWrite, "K1Visu_Mode", {Key{1}, Key::MainAuthoring}}, {ReadOnly, "K1Visu_Mode", {Key{1}}}};
  EXPECT_THAT(Collaborative(S_OK),
              ElementsAre("1 1 vzq [View|] native", "1 1 NUQPart [View|] native", "1 2 vzq [View|Convert|] native"));
}

TEST_F(StreamStatus, ShowsTheLoadModeThatWasSet) {
  const NUQIPsiRepresentationLoadMode_var loadMode = shape;
  Mode read = Mode::Edit;
  for (const auto& [asked, expected] : {std::pair{1, 1}, {6, 0}, {2, 2}, {3, 3}, {-1, 0}, {4, 4}, {5, 5}}) {
    EXPECT_EQ(loadMode->SetLoadMode(static_cast<Mode>(asked)), S_OK);
    EXPECT_EQ(loadMode->GetRetrieveMode(read), S_OK);
    EXPECT_EQ(static_cast<int>(read), expected);
    EXPECT_THAT(Native(), testing::StartsWith(std::to_string(expected)));
  }

  streams.loadingMode = "Authoring_Mode";
  EXPECT_EQ(loadMode->GetRetrieveMode(read), S_OK);
  EXPECT_EQ(read, Mode::Visualization);

  ASSERT_EQ(TryDelete(shape), S_OK);
  EXPECT_EQ(loadMode->SetLoadMode(Mode::Edit), E_FAIL);
  EXPECT_EQ(loadMode->GetRetrieveMode(read), E_FAIL);
}

}  // namespace
