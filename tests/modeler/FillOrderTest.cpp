#include "AssemblyTest.h"
#include "NUQObject.h"
#include "NUQRegistration.h"
#include "OwnProcess.h"

// A library of its own, whose table is run by the tests instead of at load.
#undef NUQ_MODULE_TABLE
#undef NUQ_MODULE_FRAMEWORK
#define NUQ_MODULE_TABLE qzlom_bells
#define NUQ_MODULE_FRAMEWORK "Bells"
NUQOMModule qzlom_bells_record(NUQ_MODULE_FRAMEWORK, {});
extern "C" const NUQFillFunction __start_qzlom_bells[];
extern "C" const NUQFillFunction __stop_qzlom_bells[];

class IBell : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(IBell);

 public:
  virtual std::string Ring() const = 0;
};

class TowerBell final : public IBell {
  NUQ_DECLARE_CLASS;

 public:
  std::string Ring() const override { return "dong"; }
};

class ChapelBell final : public IBell {
  NUQ_DECLARE_CLASS;

 public:
  std::string Ring() const override { return "ding"; }
};

NUQ_DEFINE_INTERFACE(IBell, "{00000000-0000-0000-0000-00000000BE11}");
NUQ_DEFINE_EXTENSION(TowerBell, ClassKind::Stateless, "Church", "TownHall");
NUQ_BIND_BOA(IBell, TowerBell);
NUQ_DEFINE_EXTENSION(ChapelBell, ClassKind::Stateless, "Chapel");
NUQ_BIND_BOA(IBell, ChapelBell);

namespace {

class FillOrder : public testing::TestWithParam<bool> {};

TEST_P(FillOrder, DoesNotChangeTheDictionary) {
  IN_OWN_PROCESS();
  qzl::internal::fct_FindMetaObject("Chapel")->SetBase(qzl::internal::fct_FindMetaObject("Church"));
  std::vector<NUQFillFunction> table(__start_qzlom_bells, __stop_qzlom_bells);
  if (GetParam()) std::reverse(table.begin(), table.end());
  for (const NUQFillFunction fill : table) EXPECT_EQ(NUQFillDictionary::Describe(fill()), "");

  const NUQFillDictionary::Contents contents = NUQFillDictionary::ListContents("Bells");
  EXPECT_THAT(contents.classes, testing::UnorderedElementsAre(TowerBell::MetaObject(), ChapelBell::MetaObject()));
  EXPECT_THAT(contents.interfaces, ElementsAre(IBell::MetaObject()));
  EXPECT_EQ(TowerBell::MetaObject()->GetBase(), IBell::MetaObject());
  EXPECT_EQ(As<IBell>(NUQMake<NUQObject>("TownHall"))->Ring(), "dong");
  EXPECT_EQ(As<IBell>(NUQMake<NUQObject>("Chapel"))->Ring(), "ding");
}

INSTANTIATE_TEST_SUITE_P(Reversed, FillOrder, testing::Bool());

}  // namespace
