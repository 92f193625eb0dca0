// A walk that recurses overflows the stack on the chain, and one that expands the tree never ends on the doubling
// levels, which have 2^40 leaves.

#include "Clipboard.h"
#include "LinkableTest.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdProductChildren.h"
#include "NUQIPrdWorkMode.h"
#include "NUQPLMClientCore.h"
#include "NUQPrdOccPositionServices.h"
#include "NUQSession.h"
#include "NUQSysWeakRef.h"
#include "PositioningTest.h"

namespace {

// One parameter of the tests. A shape of depth 40 has 41 levels, index 0 being the top and index
// 40 the bottom.
struct Shape {
  const char* name;
  int depth;
  /// How often each level holds the next.
  int instances;
};

// Googletest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from it, so a name may hold letters, digits and underscores but no spaces.
void PrintTo(const Shape& shape, std::ostream* stream) { *stream << shape.name; }

using Levels = std::vector<Object>;

class ExtremeShapes : public PositioningTest, public testing::WithParamInterface<Shape> {
 protected:
  /// The upper half grows downwards and the lower half upwards, and then they are joined: each way of building meets
  /// another side of the search for cycles.
  Levels BuildAxisSystems() {
    Levels levels = References(NUQTypeName::kAxisSystemReference);
    const auto join = [&](int level) {
      for (int count = 0; count < instances; ++count) Add(levels[level], levels[level + 1]);
      recorder.Clear();
    };
    for (int level = 0; level < depth / 2; ++level) join(level);
    // With depth 40 the first loop joins levels 0 to 20 and this one starts with 39 over 40. Its
    // last join, 20 over 21, ties two finished halves together.
    for (int level = depth - 1; level >= depth / 2; --level) join(level);
    return levels;
  }

  Levels References(std::string_view type) const {
    Levels levels;
    for (int level = 0; level <= depth; ++level) levels.push_back(Reference("Level", type));
    return levels;
  }

  // Takes the last child on each level, which gives depth instances. Children hung under the
  // bottom level do not matter, because the loop ends before it.
  static Objects PathDown(const Levels& levels) {
    Objects path;
    for (auto level = levels.begin(); level + 1 != levels.end(); ++level) path.Append(Children(*level).Last());
    return path;
  }

  static HRESULT TryReplaceAll(const Object& father, const Object& instance, const Object& reference) {
    NUQIPLMProducts_var replaced;
    return As<NUQIPLMProducts>(father)->ReplaceProduct(As<NUQIPLMProducts>(instance).Get(),
                                                       As<NUQIPLMProducts>(reference).Get(), true, replaced.Out());
  }

  void ExpectCyclesRefused(const Levels& levels) const {
    const Object& top = levels.front();
    const Object& bottom = levels.back();
    Objects below;
    EXPECT_EQ(As<NUQIPrdProductChildren>(top)->GetAllChildrenFirstInstances(below), S_OK);
    // Counts instances, not paths: 100,000 for the chain, and 80 for the doubling levels in spite
    // of their 2^40 paths.
    EXPECT_EQ(below.Size(), depth * instances);

    // The top under the bottom would close a loop through the whole shape. Adding, replacing and
    // pasting must each notice it, and pasting reports it under an id of its own.
    EXPECT_THAT(TryAdd(bottom, top), IsRefusedWith("ProductERR_35"));
    EXPECT_THAT(TryReplaceAll(bottom, Add(bottom, part), top), IsRefusedWith("ProductERR_35"));
    EXPECT_EQ(Clipboard::RefusalOf<NUQInternalError>(bottom, Clipboard::Copy({{top}})), "ProductERR_803 Level");
    // Where there is no cycle the search cannot stop early.
    EXPECT_EQ(TryAdd(bottom, part), S_OK);
    // By now the part hangs below the bottom, so this edit has the whole shape above it.
    EXPECT_EQ(TryAdd(part, Reference("Thread")), S_OK);
  }

  void ExpectLowestOccurrenceServed(const Levels& levels) const {
    const Objects path = PathDown(levels);
    // One unit along x per level makes the absolute position a count of the levels passed: 100,000
    // or 40.
    for (const Object& instance : path) Place(instance, Translation(1, 0, 0));
    NUQMathTransformation position;
    EXPECT_EQ(NUQPrdOccPositionServices::GetAbsPosition({path.begin(), path.end()}, position), S_OK);
    EXPECT_THAT(position, IsAt(Translation(depth, 0, 0)));

    const auto colors = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
    NUQVisPropertiesValues red;
    NUQVisPropertiesValues shown;
    red.SetColorOctet(255, 0, 0);
    // Colours the lowest instance as seen from halfway down. The full path ends in this shorter
    // one and has no colour of its own, so it must show the same red.
    EXPECT_EQ(colors->MakePGPTarget({path.begin() + depth / 2, path.end()}, nullptr, nullptr)->SetAllPersistedPGP(red),
              S_OK);
    EXPECT_EQ(colors->MakePGPTarget({path.begin(), path.end()}, nullptr, nullptr)->GetAllInheritedPGP(shown), S_OK);
    EXPECT_EQ(shown, red);

    NUQIPrdObject_var occurrence;
    const auto places = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
    // An assertion, because the next line dereferences the occurrence.
    ASSERT_EQ(places->GetOccurrenceFromPathOfFirstInstances({path.begin(), path.end()}, occurrence), S_OK);
    EXPECT_EQ(occurrence->ReferenceObject(), levels.back());
  }

  static void ExpectWorkModeSwitched(const Levels& levels) {
    using Mode = NUQIPrdWorkMode::RepMode;
    // The shape hangs at the very bottom, so its mode shows whether the switch made at the top
    // came all the way down.
    Rep::Attach(levels.back(), Rep::Shape("Shape"));
    EXPECT_EQ(As<NUQIPrdWorkMode>(levels.front())->SetWorkMode(Mode::BRep, /*recursive=*/true), S_OK);
    NUQListOfRepMode modes;
    EXPECT_EQ(As<NUQIPrdWorkMode>(levels.back())->ListRepWorkModes(modes), S_OK);
    EXPECT_THAT(modes, ElementsAre(Mode::BRep));
  }

  void ExpectPositioningRulesKept(const Levels& levels) const {
    const Object& top = levels.front();
    const Object& bottom = levels.back();
    const Object outer = LogicalNode({top});
    const Object inner = LogicalNode({bottom});
    const Object screw = Add(outer, part);

    // This is the wrong way round: the outer node's architecture is the top, which does not lie
    // below the bottom.
    EXPECT_THAT(TryAdd(inner, outer), IsRefusedWith("ProductERR_3011"));
    EXPECT_THAT(TryPosition(bolt, bottom), IsRefusedWith("ProductERR_3005"));
    EXPECT_EQ(TryPosition(screw, bottom), S_OK);
    EXPECT_THAT(TryPosition(screw, top), IsRefusedWith("ProductERR_3008"));
    EXPECT_THAT(TryAdd(outer, LogicalNode({levels[1]})), IsRefusedWith("ProductERR_3018"));

    // The inner node needs one way from its architecture up to the outer one's.
    EXPECT_EQ(TryAdd(outer, inner), S_OK);
    const Object& holder = levels[depth - 1];
    // With two instances one removal succeeds and leaves a single link; with one instance the loop
    // does nothing. The nesting above must come first, since it is what makes the last link
    // indispensable.
    for (int left = instances; left > 1; --left) EXPECT_EQ(TryRemove(holder, Children(holder).Last()), S_OK);
    EXPECT_THAT(TryRemove(holder, Children(holder).Last()), IsRefusedWith("ProductERR_3011"));
  }

  // Googletest sets the parameter before it constructs the fixture, so member initializers may
  // read it.
  const int depth = GetParam().depth;
  const int instances = GetParam().instances;
};

// One story, because building the chain takes longer than all the rest.
TEST_P(ExtremeShapes, AreBuiltSearchedCheckedSwitchedAndFreedWithTheSession) {
  Levels levels = BuildAxisSystems();
  ExpectCyclesRefused(levels);
  ExpectLowestOccurrenceServed(levels);
  ExpectWorkModeSwitched(levels);
  ExpectPositioningRulesKept(levels);

  // A weak reference does not keep the component alive. It has to be taken before the handles are
  // cleared, and they must go before the session closes, or they could hold the levels in memory.
  const auto lowest = levels.back()->GetComponentWeakRef();
  levels.clear();
  recorder.Clear();
  NUQSession::Close();
  EXPECT_FALSE(lowest->GetComponent());
}

// The rules let nobody nest nodes that have no architecture target, but an assembly may arrive that way.
TEST_P(ExtremeShapes, OfLogicalNodesAreSearchedForTheirComponentArchitectureAndDeleted) {
  Levels nodes = References(NUQTypeName::kReferenceExtPos);
  // The fixture's own car and doorNode become the two ends, so the fresh nodes lie between them.
  nodes.front() = car;
  nodes.back() = doorNode;
  for (int level = 0; level < depth; ++level) {
    for (int count = 0; count < instances; ++count) Entity(NUQTypeName::kInstance, {}, nodes[level], nodes[level + 1]);
  }
  EXPECT_THAT(TryPosition(bolt, handle), IsRefusedWith("ProductERR_3012"));
  // The same bolt is accepted here, so the refusal above is about the handle and not about the
  // bolt.
  EXPECT_EQ(TryPosition(bolt, roof), S_OK);

  EXPECT_EQ(TryDelete(doorNode), E_FAIL);
  // The list runs from the bottom up, so each node comes before the one that still holds it. Taken
  // singly in that order they would be refused as doorNode was; the deletion has to treat them as
  // one set.
  EXPECT_EQ(NUQPLMClientCore::GetCurrent()->DeleteEntities({nodes.rbegin(), nodes.rend()}), S_OK);
  EXPECT_TRUE(doorNode->IsNull() && bolt->IsNull());
}

// The chain is deep but has a single path; the doubling shape has just 41 references but about
// 10^12 paths. The empty first argument leaves the tests without a prefix.
INSTANTIATE_TEST_SUITE_P(, ExtremeShapes, testing::Values(Shape{"Chain", 100'000, 1}, Shape{"Doubling", 40, 2}),
                         testing::PrintToStringParamName());

}  // namespace
