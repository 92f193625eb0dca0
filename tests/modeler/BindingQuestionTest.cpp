#include <string>

#include "AssemblyTest.h"
#include "NUQObject.h"
#include "NUQRegistration.h"
#include "OwnProcess.h"

// A library of its own, which the test loads after the question has been answered.
#undef NUQ_MODULE_TABLE
#undef NUQ_MODULE_FRAMEWORK
#define NUQ_MODULE_TABLE qzlom_shrine
#define NUQ_MODULE_FRAMEWORK "Shrine"
extern "C" const NUQFillFunction __start_qzlom_shrine[];
extern "C" const NUQFillFunction __stop_qzlom_shrine[];

class IGong : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(IGong);

 public:
  virtual std::string Sound() const = 0;
};

class TempleGong final : public IGong {
  NUQ_DECLARE_CLASS;

 public:
  std::string Sound() const override { return "bong"; }
};

NUQ_DEFINE_INTERFACE(IGong, "{00000000-0000-0000-0000-00000000600F}");
NUQ_DEFINE_EXTENSION(TempleGong, ClassKind::Stateless, "Pagoda");
NUQ_BIND_BOA(IGong, TempleGong);

namespace {

int answered = 0;

bool HasGong(const NUQMetaClass& lateType) {
  ++answered;
  return lateType.FindBinding(IGong::ClassId()) != nullptr;
}

constinit const NUQMetaClass::Question hasGong(HasGong);

TEST(BindingQuestion, IsAnsweredOnceForALateTypeUntilALibraryBindsMore) {
  IN_OWN_PROCESS();
  const NUQMetaClass& pagoda = *qzl::internal::fct_FindMetaObject("Pagoda");
  const NUQMetaClass& hall = *qzl::internal::fct_FindMetaObject("Hall");

  EXPECT_FALSE(hasGong(pagoda));
  EXPECT_FALSE(hasGong(hall));
  EXPECT_FALSE(hasGong(pagoda));
  EXPECT_FALSE((NUQBindsTo<IGong, TempleGong>(pagoda)));
  EXPECT_EQ(answered, 2);

  const NUQOMModule shrine(NUQ_MODULE_FRAMEWORK, {__start_qzlom_shrine, __stop_qzlom_shrine});
  EXPECT_TRUE(hasGong(pagoda));
  EXPECT_TRUE((NUQBindsTo<IGong, TempleGong>(pagoda)));
  EXPECT_FALSE(hasGong(hall));
  EXPECT_TRUE(hasGong(pagoda));
  EXPECT_EQ(answered, 4);
  EXPECT_EQ(As<IGong>(NUQMake<NUQObject>("Pagoda"))->Sound(), "bong");
}

}  // namespace
