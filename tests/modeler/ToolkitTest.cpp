/*
 * Checks small building blocks: text, lists, errors, transformations, graph walks and name tables.
 * The error tests depend on one current error that a failing call sets and a read empties, so the
 * order of calls in them matters. Messages come from a catalogue registered within the test, with
 * numbered placeholders filled from parameters. The walk tests pass a visitor that names a node's
 * successors and decides how the walk goes on.
 */
#include "AssemblyTest.h"
#include "NUQMsgCatalog.h"
#include "NUQNameTable.h"
#include "NUQWalk.h"

namespace {

using Toolkit = AssemblyTest;

// Makes a fresh error current and returns E_FAIL, so it stands in for a failing call that explains
// itself.
HRESULT Refuse(const char* id) {
  return NUQError::GetReturn(NUQReturnKind::Failure, std::make_shared<NUQInputError>(id, "Catalog"));
}

TEST_F(Toolkit, StringsCountCharactersNotBytes) {
  // Six characters take ten bytes here: ö and ß two each, € three. Left(3) therefore has to cut
  // after four bytes, not three.
  const NUQUnicodeString text = "Größe€";
  EXPECT_EQ(text.GetLengthInChar(), 6);
  EXPECT_EQ(text.Left(3), "Grö");
  EXPECT_EQ(text.Left(0), "");
  EXPECT_EQ(text.Left(9), text);
}

TEST_F(Toolkit, TextThatIsNotUtf8IsNeverShorterThanItLooksAndIsMendedInMessages) {
  // A byte that fits no valid sequence counts as one character and is mended to one replacement
  // character, so a followed by three stray bytes has length 4. Some literals are split because a
  // hex escape would otherwise take in the following e.
  const struct {
    std::string bytes;
    int length;
    std::string mended;
  } cases[] = {{"Gr\xC3\xB6\xC3\x9F"
                "e",
                5,
                "Gr\xC3\xB6\xC3\x9F"
                "e"},
               {"a\x80\x80\x80", 4, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
               {"\xC3", 1, "\xEF\xBF\xBD"},
               {"\xC0\xAF!", 3, "\xEF\xBF\xBD\xEF\xBF\xBD!"},
               {"\xED\x9F\xBF", 1, "\xED\x9F\xBF"},
               {"\xED\xA0\x80", 3, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
               {"\xF4\x8F\xBF\xBF", 1, "\xF4\x8F\xBF\xBF"},
               {"\xF4\x90\x80\x80", 4, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}};
  constexpr NUQMessage kMessages[] = {{"Unknown", "No part is named {1}."}};
  NUQMsgCatalog::Register("Catalog", kMessages);
  for (const auto& [bytes, length, mended] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const NUQUnicodeString text = bytes;
    EXPECT_EQ(text.IsWellFormed(), bytes == mended);
    EXPECT_EQ(text.GetLengthInChar(), length);
    EXPECT_EQ(text.Left(1).GetLengthInChar(), 1);
    EXPECT_EQ(text.Mended(), mended);
    EXPECT_EQ(NUQGetNlsString("Catalog", "Unknown", std::array{text}), "No part is named " + mended + ".");

    const auto error = std::make_shared<NUQInputError>("Unknown", "Catalog");
    error->SetNLSDiagnosticParams({text});
    EXPECT_THAT(error->GetNLSDiagnosticParams(), ElementsAre(mended));
    EXPECT_EQ(error->what(), "No part is named " + mended + ".");
  }
}

TEST_F(Toolkit, ListsCheckTheirPositions) {
  NUQList<int> list{10, 20};
  const NUQOmxVector<int> vector{10, 20};
  // NUQList counts from 1 and reports a miss as 0; NUQOmxVector counts from 0 and reports -1. With
  // two elements in the list, InsertAt takes 3, which appends, but not 4.
  EXPECT_EQ(list[1], vector[0]);
  EXPECT_EQ(list.Locate(30), 0);
  EXPECT_EQ(vector.Locate(30), -1);
  EXPECT_THROW(list[0], NUQPreconditionError);
  EXPECT_THROW(vector[2], NUQPreconditionError);
  EXPECT_THROW(list.InsertAt(4, 0), NUQPreconditionError);
  list.InsertAt(3, 30);
  EXPECT_THAT(list, ElementsAre(10, 20, 30));
}

TEST_F(Toolkit, AnErrorIsHandedOverOnceWithItsMessageAndPlace) {
  constexpr NUQMessage kMessages[] = {{"TooHeavy", "{2} cannot carry {1}."}};
  NUQMsgCatalog::Register("Catalog", kMessages);
  EXPECT_EQ(Refuse("TooHeavy"), E_FAIL);

  const NUQErrorPtr error = NUQError::NUQGetLastError();
  // Reading the current error also clears it, so a second read finds none.
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);
  error->SetNLSDiagnosticParams({"Engine", "Bracket"});
  EXPECT_STREQ(error->what(), "Bracket cannot carry Engine.");
  EXPECT_STREQ(error->GetLocation().file_name(), "tests/modeler/ToolkitTest.cpp");
  EXPECT_THROW(error->Throw(), NUQInputError);
}

TEST_F(Toolkit, ReportingAFailureAgainNeverPicksUpAnOlderError) {
  // It leaves an older error current.
  std::ignore = Refuse("Older");
  // The callee fails without an error of its own, so the older one is dropped instead of being
  // taken for its cause.
  EXPECT_EQ(NUQReportFailureOf([] { return E_POINTER; }), E_POINTER);
  EXPECT_EQ(NUQError::NUQGetLastError(), nullptr);

  EXPECT_EQ(NUQReportFailureOf([] { return Refuse("Own"); }), E_FAIL);
  EXPECT_EQ(NUQError::NUQGetLastError()->GetMsgId(), "Own");
}

TEST_F(Toolkit, AProductAppliesItsRightFactorFirstAndHasAnInverse) {
  const NUQMathTransformation quarterTurn({{0, -1, 0, 1, 0, 0, 0, 0, 1}}, {5, 0, 0});
  // Moving by 1 along x and then turning gives (0, 1, 0), and adding 5 gives (5, 1, 0); the other
  // order would give (6, 0, 0).
  EXPECT_EQ((quarterTurn * Translation(1, 0, 0)).GetVector(), (NUQMathVector{5, 1, 0}));

  const NUQMathTransformation skewed({{2, 1, 0, 0, 3, 1, 1, 0, 4}}, {1, 2, 3});
  NUQMathTransformation inverse;
  ASSERT_EQ(skewed.ComputeInverse(inverse), S_OK);
  EXPECT_THAT(skewed * inverse, IsAt({}));
  // The second row is twice the first, so the determinant is 0 and no inverse exists.
  EXPECT_EQ(NUQMathTransformation({{1, 2, 3, 2, 4, 6, 0, 0, 1}}, {}).ComputeInverse(inverse), E_FAIL);
}

TEST_F(Toolkit, AWalkVisitsSharedNodesOnceInDepthFirstOrder) {
  // Node 2 is reached from 1 before 0 gets to it, and its edge back to 0 closes a cycle; both
  // repeats are passed over.
  const std::vector<std::vector<int>> graph{{1, 2, 5}, {3, 2}, {4, 0}, {}, {}, {}};
  std::vector<int> order;
  const bool stopped = NUQWalk<int>().Run(0, [&](int node, std::vector<int>& next) {
    order.push_back(node);
    next = graph[node];
    return NUQWalkStep::Descend;
  });
  EXPECT_FALSE(stopped);
  EXPECT_THAT(order, ElementsAre(0, 1, 3, 2, 4, 5));
}

TEST_F(Toolkit, APausedWalkGoesOnWhereItPaused) {
  const std::vector<std::vector<int>> graph{{1, 2, 5}, {3, 2}, {4, 0}, {}, {}, {}};
  std::vector<int> order;
  NUQWalk<int> walk;
  const auto visit = [&](int node, std::vector<int>& next) {
    order.push_back(node);
    next = graph[node];
    return node == 1 || node == 4 ? NUQWalkStep::Pause : NUQWalkStep::Descend;
  };
  EXPECT_TRUE(walk.Run(0, visit));
  EXPECT_THAT(order, ElementsAre(0, 1));
  // The paused node's successors were kept: after 1 the walk goes on with 3 and 2, then pauses
  // again at 4.
  EXPECT_TRUE(walk.Resume(visit));
  EXPECT_THAT(order, ElementsAre(0, 1, 3, 2, 4));
  EXPECT_FALSE(walk.Resume(visit));
  EXPECT_FALSE(walk.Resume(visit));
  EXPECT_THAT(order, ElementsAre(0, 1, 3, 2, 4, 5));

  // A stop leaves nothing to go on with.
  order.clear();
  NUQWalk<int> stopped;
  EXPECT_TRUE(stopped.Run(0, [&](int node, std::vector<int>& next) {
    order.push_back(node);
    next = graph[node];
    return node == 1 ? NUQWalkStep::Stop : NUQWalkStep::Descend;
  }));
  EXPECT_FALSE(stopped.Resume(visit));
  EXPECT_THAT(order, ElementsAre(0, 1));
}

TEST_F(Toolkit, ANameTableTellsApartNamesThatAgreeInLengthAndEnds) {
  // All agree in their length and their first, middle and last bytes, so they share one probe sequence.
  std::vector<std::string> names;
  for (char letter = 'a'; letter <= 'z'; ++letter) names.push_back(std::string("Vx_") + letter + "_Mx_1");
  // Sized in full beforehand because the table is given the addresses of these elements, which
  // must not move.
  std::vector<int> objects(names.size());
  NUQNameTable<int> table;
  EXPECT_EQ(table.Find("Vx_a_Mx_1"), nullptr);
  for (std::size_t index = 0; index < names.size(); ++index) table.Add(names[index], &objects[index]);

  for (std::size_t index = 0; index < names.size(); ++index) EXPECT_EQ(table.Find(names[index]), &objects[index]);
  EXPECT_EQ(table.Find("Vx_A_Mx_1"), nullptr);
  EXPECT_EQ(table.Find("Vx_a_Mx_"), nullptr);
  EXPECT_EQ(table.Find(""), nullptr);
}

}  // namespace
