/*
 * Puts three clashing registrations into a table of its own and checks what loading that table
 * reports. The definitions at namespace scope fill the qzlom_clash section, and they take effect
 * when the test builds a module over the section's bounds, after it has subscribed to diagnostics.
 * A clash is expected to be reported at the line of the later statement, while lookups still give
 * the earlier one.
 */
#include <string>

#include "AssemblyTest.h"
#include "NUQDiagnostics.h"
#include "NUQObject.h"
#include "NUQRegistration.h"
#include "OwnProcess.h"

// A library of its own whose registrations clash; the test loads it.
#undef NUQ_MODULE_TABLE
#undef NUQ_MODULE_FRAMEWORK
#define NUQ_MODULE_TABLE qzlom_clash
#define NUQ_MODULE_FRAMEWORK "Clash"
// The linker supplies these two symbols as the bounds of a section whose name is a valid C
// identifier, so their suffix must match NUQ_MODULE_TABLE exactly.
extern "C" const NUQFillFunction __start_qzlom_clash[];
extern "C" const NUQFillFunction __stop_qzlom_clash[];

class IHorn : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(IHorn);

 public:
  virtual std::string Sound() const = 0;
};

// Its identifier is copied from the horn's.
class IFoghorn : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(IFoghorn);

 public:
  virtual int Range() const = 0;
};

class TrainHorn final : public IHorn {
  NUQ_DECLARE_CLASS;

 public:
  std::string Sound() const override { return "toot"; }
};

class ShipHorn final : public IHorn {
  NUQ_DECLARE_CLASS;

 public:
  std::string Sound() const override { return "boom"; }
};

NUQ_DEFINE_INTERFACE(IHorn, "{00000000-0000-0000-0000-0000000C1A54}");
// The constant beneath takes this line's number as __LINE__ - 1, so nothing may come between the
// two; the same holds for the other line constants.
NUQ_DEFINE_INTERFACE(IFoghorn, "{00000000-0000-0000-0000-0000000C1A54}");
constexpr int kFoghornLine = __LINE__ - 1;
NUQ_DEFINE_EXTENSION(TrainHorn, ClassKind::Stateless, "Locomotive");
NUQ_BIND_BOA(IHorn, TrainHorn);
NUQ_DEFINE_EXTENSION(ShipHorn, ClassKind::Stateless, "Tug", "Locomotive");
NUQ_BIND_BOA(IHorn, ShipHorn);
constexpr int kShipHornLine = __LINE__ - 1;
NUQ_REGISTER_CREATION("Whistle", [] { return NUQMake<NUQObject>("Locomotive"); });
NUQ_REGISTER_CREATION("Whistle", [] { return NUQMake<NUQObject>("Tug"); });
constexpr int kWhistleLine = __LINE__ - 1;

namespace {

using testing::AllOf;
using testing::HasSubstr;

MATCHER_P2(IsReportedAt, text, line, "") {
  *result_listener << arg.where.file_name() << ':' << arg.where.line() << ": " << arg.text;
  return arg.id == "OMRegistrationConflict" && std::string_view(arg.where.file_name()).ends_with("ConflictTest.cpp") &&
         static_cast<int>(arg.where.line()) == line && testing::Value(std::string(arg.text), text);
}

TEST(RegistrationConflict, IsReportedAtLoadWhereItIsStatedAndTheFirstKeepsItsPlace) {
  IN_OWN_PROCESS();
  std::vector<NUQDiagnostic> reports;
  // Subscribing must come first because the reports arrive while the module is built, and the
  // named object keeps the listener in place during that time.
  const NUQSubscription listening =
      NUQDiagnostics::Subscribe([&](const NUQDiagnostic& report) { reports.push_back(report); });
  const NUQOMModule clash(NUQ_MODULE_FRAMEWORK, {__start_qzlom_clash, __stop_qzlom_clash});

  EXPECT_THAT(reports, ElementsAre(IsReportedAt(AllOf(HasSubstr("\"IHorn\""), HasSubstr("\"IFoghorn\"")), kFoghornLine),
                                   IsReportedAt(AllOf(HasSubstr("\"Locomotive\""), HasSubstr("\"IHorn\""),
                                                      HasSubstr("\"TrainHorn\""), HasSubstr("\"ShipHorn\"")),
                                                kShipHornLine),
                                   IsReportedAt(HasSubstr("\"Whistle\""), kWhistleLine)));

  // TrainHorn was bound to Locomotive first and keeps it; ShipHorn loses that name alone and still
  // answers for Tug.
  EXPECT_EQ(As<IHorn>(NUQMake<NUQObject>("Locomotive"))->Sound(), "toot");
  EXPECT_EQ(As<IHorn>(NUQMake<NUQObject>("Tug"))->Sound(), "boom");
  EXPECT_EQ(NUQFillDictionary::FindInterface(IFoghorn::ClassId()), IHorn::MetaObject());

  // Stating the same registration again is no conflict.
  EXPECT_EQ(NUQFillDictionary::Describe(
                NUQFillDictionary::Register(TrainHorn::MetaObject(), IHorn::MetaObject(), CreateBOAIHornTrainHorn)),
            "");
  EXPECT_EQ(NUQFillDictionary::Describe(NUQFillDictionary::Register(IHorn::ClassId(), IHorn::MetaObject())), "");
}

}  // namespace
