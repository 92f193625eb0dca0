#include <malloc.h>

#include <random>

#include "AssemblyTest.h"
#include "NUQIPLMPorts.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "PortBuilder.h"
#include "RepresentationBuilder.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own account of the heap; its allocator leaves the C library's without one.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// The bytes that the program holds on the heap now.
std::ptrdiff_t LiveHeap() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<std::ptrdiff_t>(mallinfo2().uordblks);
#endif
}

/// What the heap gains over `cycles` runs of `cycle` that follow as many others. What a first run leaves, and what
/// grows geometrically with it, is thereby left out; what every run leaves is not.
template <class Cycle>
std::ptrdiff_t GrowthOver(int cycles, Cycle cycle) {
  for (int run = 0; run < cycles; ++run) cycle(run);
  const std::ptrdiff_t before = LiveHeap();
  for (int run = cycles; run < 2 * cycles; ++run) cycle(run);
  return LiveHeap() - before;
}

/// Less than any of the loops below would keep if it kept one byte a run.
constexpr std::ptrdiff_t kBound = 2048;

}  // namespace

/// Loops of edits that leave the structure as it was leave the heap as it was.
class LongUse : public AssemblyTest {
 protected:
  static constexpr int kCycles = 3000;

  const Object frame = Reference("Frame");
  const Object nut = Reference("Nut");
};

TEST_F(LongUse, AddingAndRemovingAChildKeepsNothing) {
  Add(frame, nut);
  const std::ptrdiff_t growth = GrowthOver(kCycles, [&](int) {
    ASSERT_EQ(TryRemove(frame, Add(frame, nut)), S_OK);
    recorder.Clear();
  });
  EXPECT_LT(growth, kBound);
  EXPECT_THAT(ChildNames(frame), ElementsAre("Nut.1"));
}

TEST_F(LongUse, SubAssembliesOfNewNamesLeaveNoTraceUnderTheirFather) {
  const std::ptrdiff_t growth = GrowthOver(kCycles, [&](int run) {
    const Object sub = Reference("Sub" + std::to_string(run));
    Add(sub, nut);
    ASSERT_EQ(TryRemove(frame, Add(frame, sub)), S_OK);
    ASSERT_EQ(TryDelete(sub), S_OK);
    recorder.Clear();
  });
  EXPECT_LT(growth, kBound);
  EXPECT_THAT(ChildNames(frame), IsEmpty());
}

TEST_F(LongUse, PortsAndRepresentationsLeaveNoTrace) {
  const Object shape = Rep::Shape("Shape");
  const std::ptrdiff_t growth = GrowthOver(kCycles, [&](int run) {
    const NUQIPLMPort_var port = Port::Publish(frame, "Port" + std::to_string(run));
    ASSERT_EQ(As<NUQIPLMPorts>(frame)->RemovePort(port.Get()), S_OK);
    const Object shown = Rep::Attach(frame, shape);
    ASSERT_EQ(As<NUQIPLMRepInstances>(frame)->RemoveRepInstance(shown.Get()), S_OK);
    recorder.Clear();
  });
  EXPECT_LT(growth, kBound);
  EXPECT_THAT(Rep::Shown(frame), IsEmpty());
}

TEST_F(LongUse, OccurrencesThatNobodyHoldsGo) {
  // Each level holds the next twice, so that the leaves are far too many to keep.
  constexpr int kLevels = 30;
  std::vector<std::array<Object, 2>> instances;
  Object level = frame;
  for (int depth = 0; depth < kLevels; ++depth) {
    const Object next = Reference("Level");
    instances.push_back({Add(level, next), Add(level, next)});
    level = next;
  }
  const auto factory = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  std::minstd_rand random;
  const std::ptrdiff_t growth = GrowthOver(300, [&](int) {
    NUQListValNUQIPrdObject_var path;
    const auto leaf = random();
    for (int depth = 0; depth < kLevels; ++depth) path.Append(instances[depth][(leaf >> depth) & 1]);
    NUQIPrdObject_var occurrence;
    ASSERT_EQ(factory->GetOccurrenceFromPathOfFirstInstances(path, occurrence), S_OK);
  });
  EXPECT_LT(growth, kBound);
}
