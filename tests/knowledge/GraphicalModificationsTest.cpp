/*
 * Runs the knowledge functions that keep or reset graphical modifications, once against a real
 * occurrence tree and once against a log that notes the calls it receives. The real root shows the
 * effect on the widths, the log shows which sets are addressed and in what order. One table of
 * functions drives the tests that apply to all of them.
 */
#include "KnowledgeFunctionTest.h"
#include "NUQIGraphicalDataFactory.h"
#include "NUQOccurrence.h"

namespace {

/// Writes down what it is asked, and refuses it.
class CallLog final : public NUQIGraphicalDataFactory {
 public:
  HRESULT Keep(NUQGraphicalDataSet set) override { return Note("keep", set); }
  HRESULT Reset(NUQGraphicalDataSet set) override { return Note("reset", set); }
  HRESULT Modify(const NUQBaseUnknown*, const NUQVisPropertiesValues&) override { return E_FAIL; }
  HRESULT GetModifications(const NUQBaseUnknown*, NUQVisPropertiesValues&) const override { return E_FAIL; }

  std::string calls;

 private:
  HRESULT Note(const std::string& operation, NUQGraphicalDataSet set) {
    // Appends for example "keep2;", the operation and the number of its set, which is the format
    // of the table below.
    calls += operation + std::to_string(static_cast<int>(set)) + ";";
    return E_FAIL;
  }
};

struct Function {
  const char* name;
  const char* calls;
  const char* error;
};
// The order within each string counts, as the log is compared as a whole. The error is the one
// raised for an argument that is no root.
constexpr Function kFunctions[] = {{"KeepGraphicalModifications", "keep2;keep1;", "ProductERR_2318"},
                                   {"ResetTransientGraphicalProperties", "reset1;", "ProductERR_2319"},
                                   {"ResetAllGraphicalProperties", "reset1;reset2;", "ProductERR_2320"}};

class GraphicalModifications : public KnowledgeFunctionTest {
 protected:
  void SetWidth(const Object& occurrence, std::uint8_t width) {
    NUQVisPropertiesValues properties;
    properties.SetWidthOctet(width);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(data->Modify(occurrence.Get(), properties), S_OK);
  }

  int WidthOf(const Object& occurrence) {
    NUQVisPropertiesValues properties;
    EXPECT_EQ(data->GetModifications(occurrence.Get(), properties), S_OK);
    // Reads 0 where no width is set, which the tests use as the sign of a complete reset.
    return properties.GetCode(NUQVisPropertyType::Width);
  }

  void Call(std::string_view name) { EXPECT_THAT(Evaluate(name, {ObjectParameter(data)}), IsEmpty()); }

  const Object frame = Reference("Frame");
  const Object instance = Add(frame, Reference("Bell"));
  NUQOccurrence& root = NUQOccurrence::CreateRoot(NUQEntity::Of(frame.Get()));
  const Object bell = root.Child(&NUQEntity::Of(instance.Get()));
  // The root occurrence is itself the factory, so it can be passed both as the argument of the
  // functions and as an occurrence to modify.
  const NUQIGraphicalDataFactory_var data = &root;
};

TEST_F(GraphicalModifications, KeptOnesSurviveATransientResetButNotAFullOne) {
  SetWidth(bell, 3);
  Call("KeepGraphicalModifications");
  // The bell now has 3 kept and 5 transient on top, the root only a transient 7. A transient reset
  // brings back 3 and 0, a full one 0 and 0.
  SetWidth(bell, 5);
  SetWidth(data, 7);
  EXPECT_EQ(WidthOf(bell), 5);

  Call("ResetTransientGraphicalProperties");
  EXPECT_EQ(WidthOf(bell), 3);
  EXPECT_EQ(WidthOf(data), 0);

  SetWidth(data, 7);
  Call("ResetAllGraphicalProperties");
  EXPECT_EQ(WidthOf(bell), 0);
  EXPECT_EQ(WidthOf(data), 0);
}

TEST_F(GraphicalModifications, BelongToOneTreeAndGoWithIt) {
  // A second root of the same frame is still another tree, and its occurrences are refused.
  EXPECT_EQ(data->Modify(&NUQOccurrence::CreateRoot(NUQEntity::Of(frame.Get())), {}), E_INVALIDARG);
  // The root now holds itself: the leak check sees whether it lets go.
  SetWidth(data, 7);
  ASSERT_EQ(TryDelete(frame), S_OK);
  EXPECT_EQ(data->Keep(NUQGraphicalDataSet::Kept), E_FAIL);
  // The bell is still referenced here but no longer belongs to a tree.
  EXPECT_EQ(data->Modify(bell.Get(), {}), E_INVALIDARG);
}

TEST_F(GraphicalModifications, EachFunctionMakesItsCallsWhateverTheyAnswer) {
  for (const Function& function : kFunctions) {
    const auto log = NUQMake<CallLog>();
    // The log answers E_FAIL to every call. The functions must go on to the next one and raise no
    // error.
    EXPECT_THAT(Evaluate(function.name, {ObjectParameter(log)}), IsEmpty());
    EXPECT_EQ(log->calls, function.calls);
  }
}

TEST_F(GraphicalModifications, AnArgumentThatIsNoRootRaisesTheFunctionsError) {
  for (const Function& function : kFunctions) {
    for (const NUQIHyxParm_var& argument : {ObjectParameter(bell), ObjectParameter(nullptr), UnsetParameter()}) {
      EXPECT_THAT(Evaluate(function.name, {argument}), ElementsAre(function.error));
    }
    // A missing argument is treated differently from a null or unset one: it raises nothing.
    EXPECT_THAT(Evaluate(function.name, {}), IsEmpty());
  }
}

}  // namespace
