// Makes each allocation of an operation fail in turn, on a fresh assembly in a process and session of its own, and
// checks what the failure leaves: the process lives; the call throws std::bad_alloc, or succeeds where it could do
// without; the structure is as it was, or whole, or holds the part that the README allows; every index agrees with the
// data; the session works on; and once it has ended nothing is left allocated.

#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <tuple>

#include "Clipboard.h"
#include "FailingAllocation.h"
#include "LinkableTest.h"
#include "NUQIMovable.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIProduct.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdPLOPrivateServices.h"
#include "PortBuilder.h"
#include "StructureDump.h"

namespace {

/// Every other allocation by default, about half a minute under the sanitizers; VARNHOLT_FAILURE_STRIDE=1 tries each.
constexpr std::size_t kDefaultStride = 2;
/// More than any of the operations needs.
constexpr std::size_t kMostAllocations = 20000;

std::size_t Stride() {
  const char* stride = std::getenv("VARNHOLT_FAILURE_STRIDE");
  return stride && std::atoi(stride) > 0 ? std::atoi(stride) : kDefaultStride;
}

/// Whether memory that nothing reaches is left; always false without the leak sanitizer.
bool HasLeaked() {
#if defined(__SANITIZE_ADDRESS__)
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

/// The builders of the assembly tests, for a test that opens a session for each failure.
struct Build : AssemblyTest {
  using AssemblyTest::Add;
  using AssemblyTest::ChildNames;
  using AssemblyTest::Reference;
  using AssemblyTest::TryAdd;
  using AssemblyTest::TryDelete;
  using AssemblyTest::TryRemove;
};

NUQVisPropertiesValues Red() {
  NUQVisPropertiesValues values;
  values.SetColorOctet(255, 0, 0);
  return values;
}

/// A car with two doors, whose hinge holds a pin and shows a shape. The door publishes the pin as "Pin", and the
/// hinge in the first door is red, repositioned and copied. The car has a handle that has been cut.
struct Assembly {
  Assembly() {
    const NUQIPLMNavInstance_var hinge1 = this->hinge1;
    if (positions->MakePMRRepositionable(*hinge1)->SetRepositionable() != S_OK ||
        positions->MakePMRTarget({door1, hinge1})->SetPosition(Translation(0, 0, 1)) != S_OK ||
        colours->MakePGPTarget({door1, hinge1}, nullptr, nullptr)->SetAllPersistedPGP(Red()) != S_OK ||
        Port::TryPublish(door, "Pin", PinPlace()) != S_OK) {
      throw std::runtime_error("could not build the assembly");
    }
    port = Port::Find(door, "Pin");
    record = Clipboard::Copy({{door1, hinge1}});
    cut = Clipboard::Cut({{Build::Add(car, Build::Reference("Handle"))}});
    if (!Occurrence({door1, hinge1})) throw std::runtime_error("could not resolve an occurrence");
  }

  /// The place of the pin in the door.
  Object PinPlace() const {
    NUQILinkableObject_var place;
    // An empty place fails the operation that takes it.
    std::ignore = NUQMake<NUQPLOInfo>(Path{hinge1, pin1}, nullptr, nullptr, Contract::TIC)->GetPLO(place);
    return place;
  }
  Object Occurrence(const Path& path) const {
    NUQIPrdObject_var occurrence;
    // Its caller checks for an empty occurrence.
    std::ignore = places->GetOccurrenceFromPathOfFirstInstances(path, occurrence);
    return occurrence;
  }

  const NUQIPrdLinkableObjectFactory_var places = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  const NUQIPrdPGPTargetFactory_var colours =
      NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const NUQIPrdPMRTargetFactory_var positions =
      NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");

  const Object car = Build::Reference("Car");
  const Object door = Build::Reference("Door");
  const Object hinge = Build::Reference("Hinge");
  const Object pin = Build::Reference("Pin");
  const Object latch = Build::Reference("Latch");
  const Object door1 = Build::Add(car, door);
  const Object door2 = Build::Add(car, door);
  const Object hinge1 = Build::Add(door, hinge);
  const Object pin1 = Build::Add(hinge, pin);
  const Object shape = Rep::Shape("Shape");
  const Object shape1 = Rep::Attach(hinge, shape);
  NUQIPLMPort_var port;
  Object record;
  Object cut;
};

struct Operation {
  std::string name;
  std::function<HRESULT(Assembly&)> run;
  /// The part of its change that a failure may leave, as the dump names it first: what had been done before memory
  /// ran out. Empty when the change must be whole or undone.
  std::string mayLeave;
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

HRESULT AddSeveral(Assembly& a) {
  NUQListValNUQBaseUnknown_var instances;
  // The third name makes the index of names grow.
  return As<NUQIPLMProducts>(a.door)->AddProducts({a.latch, a.pin, a.latch}, instances);
}

HRESULT Replace(Assembly& a) {
  NUQIPLMProducts_var replaced;
  return As<NUQIPLMProducts>(a.door)->ReplaceProduct(As<NUQIPLMProducts>(a.hinge1).Get(),
                                                     As<NUQIPLMProducts>(a.latch).Get(), false, replaced.Out());
}

HRESULT Copy(Assembly& a) {
  NUQIPLMClientCoreCCPRecord_var record;
  return NUQPLMCopyServices::Copy({{a.door2, a.hinge1}}, record);
}

HRESULT Cut(Assembly& a) {
  NUQIPLMClientCoreCCPRecord_var record;
  return NUQPLMCopyServices::Cut({{a.door2}}, record);
}

HRESULT Rename(Assembly& a) {
  return As<NUQIPLMInstanceNameManager>(a.door)->UpdatePLMInstanceName(a.hinge1.Get(), "Hinge.7");
}

HRESULT CreatePort(Assembly& a) {
  NUQIPLMPort_var port;
  return As<NUQIPLMPorts>(a.door)->CreatePort(nullptr, "Tip", nullptr, a.PinPlace(), port);
}

HRESULT ResolvePort(Assembly& a) {
  NUQILinkableObject_var place;
  NUQ_RETURN_IF_FAILED(
      a.places->CreatePLOType4(As<NUQIPrdObject>(a.car).Get(), {a.door2}, a.port.Get(), Contract::TIC, place));
  NUQIPrdObject_var occurrence;
  return As<NUQIPLOUnfold>(place)->GetUnfoldedOccurrence(occurrence);
}

HRESULT ResolveOccurrence(Assembly& a) {
  NUQIPrdObject_var occurrence;
  return a.places->GetOccurrenceFromPathOfFirstInstances({a.door2, a.hinge1, a.pin1}, occurrence);
}

const Operation kOperations[] = {
    {"Add", [](Assembly& a) { return Build::TryAdd(a.door, a.latch); }, "a new WEQInstance"},
    {"AddSeveral", AddSeveral, "a new WEQInstance"},
    {"Remove", [](Assembly& a) { return Build::TryRemove(a.door, a.hinge1); }, ""},
    // Its number is noted as free for the next door.
    {"RemoveTheFirst", [](Assembly& a) { return Build::TryRemove(a.car, a.door1); }, ""},
    {"Replace", Replace, ""},
    {"Copy", Copy, ""},
    {"Paste", [](Assembly& a) { return Clipboard::TryPaste(a.car, a.record, {a.car}); }, "a new WEQInstance"},
    {"Cut", Cut, ""},
    {"PasteACut", [](Assembly& a) { return Clipboard::TryPaste(a.door, a.cut); }, "a new WEQInstance"},
    {"Colour",
     [](Assembly& a) {
       return a.colours->MakePGPTarget({a.door2, a.hinge1}, nullptr, nullptr)->SetAllPersistedPGP(Red());
     },
     "the semantic relations of WEQInstance 'Door.2'"},
    {"Recolour",
     [](Assembly& a) {
       return a.colours->MakePGPTarget({a.door1, a.hinge1}, nullptr, nullptr)->RemoveAllPersistedPGP();
     },
     "the semantic relations of WEQInstance 'Door.1'"},
    {"Reposition",
     [](Assembly& a) {
       return a.positions->MakePMRTarget({a.door2, a.hinge1})->SetPosition(Translation(1, 2, 3));
     },
     "the semantic relations of WEQInstance 'Door.2'"},
    {"Move", [](Assembly& a) { return As<NUQIMovable>(a.hinge1)->SetAbsPosition(Translation(1, 2, 3)); }, ""},
    {"Rename", Rename, ""},
    {"CreatePort", CreatePort, "a new WEQPort"},
    {"RemovePort", [](Assembly& a) { return As<NUQIPLMPorts>(a.door)->RemovePort(a.port.Get()); }, ""},
    {"AttachShape", [](Assembly& a) { return Rep::TryAttach(a.door, a.shape); }, "a new WEQRepInstance"},
    {"ResolvePort", ResolvePort, ""},
    {"ResolveOccurrence", ResolveOccurrence, ""},
    {"Delete", [](Assembly& a) { return Build::TryDelete(a.car); }, ""},
};

/// The lines that a child process has written, and whether it has come to its end.
struct ChildReport {
  std::vector<std::string> lines;
  bool hasEnded = false;
};

/// Runs `work` in a child process, which writes a line for each text that `work` adds, and ends at once after it.
ChildReport InChildProcess(const std::function<void(std::vector<std::string>&)>& work) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no child process");
  if (child == 0) {
    close(channel[0]);
    std::vector<std::string> lines;
    try {
      work(lines);
    } catch (...) {
      lines.emplace_back("it throws after the failure");
    }
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    for (std::size_t written = 0; written < text.size();) {
      const ssize_t part = write(channel[1], text.data() + written, text.size() - written);
      if (part <= 0) _exit(2);
      written += static_cast<std::size_t>(part);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t part; (part = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, part);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);

  ChildReport report{.hasEnded = WIFEXITED(status) && WEXITSTATUS(status) == 0};
  for (std::size_t line = 0; line < text.size();) {
    const std::size_t end = text.find('\n', line);
    report.lines.push_back(text.substr(line, end - line));
    line = end + 1;
  }
  return report;
}

/// An add under each reference still loaded works, and gives its instance the lowest number that no sibling bears.
std::string FindFaultOfNextAdds(const Assembly& assembly) {
  for (const Object& reference : {assembly.car, assembly.door, assembly.hinge}) {
    if (reference->IsNull()) continue;
    const std::vector<std::string> siblings = Build::ChildNames(reference);
    int lowest = 1;
    while (std::find(siblings.begin(), siblings.end(), "Latch." + std::to_string(lowest)) != siblings.end()) ++lowest;

    NUQError::NUQGetLastError();
    if (const HRESULT added = Build::TryAdd(reference, assembly.latch); FAILED(added)) {
      return "the next add fails with " + testing::PrintToString(added);
    }
    const std::string name = Build::ChildNames(reference).back();
    if (name != "Latch." + std::to_string(lowest)) return "the next add names its instance " + name;
  }
  return "";
}

/// A fresh session with the assembly, as it was before the operation.
struct Trial {
  Trial() { NUQPrdInternalFlags::Current() = {}; }

  const VarnholtHost::Session session;
  const Recorder quiet;
  Assembly assembly;
  const StructureDump before{NUQEntity::Of(assembly.car.Get())};
};

/// Whether the allocation of that number was reached; with the faults found after it.
struct Probe {
  bool hasFailed = false;
  std::vector<std::string> faults;
};

/// The first line of `lines` that `expected` lacks.
std::string FindExtraLine(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  for (const std::string& line : lines) {
    if (std::find(expected.begin(), expected.end(), line) == expected.end()) return line;
  }
  return "a missing line";
}

/// `whole` is the structure that the operation leaves when memory suffices.
void FailAt(const Operation& operation, const std::vector<std::string>& whole, std::size_t allocation, Probe& probe) {
  std::optional<Trial> trial(std::in_place);
  Assembly& assembly = trial->assembly;

  HRESULT result = S_OK;
  bool threw = false;
  FailingAllocation::FailAt(allocation);
  try {
    result = operation.run(assembly);
  } catch (const std::bad_alloc&) {
    threw = true;
  } catch (...) {
    probe.faults.emplace_back("it throws something else");
  }
  probe.hasFailed = FailingAllocation::Disarm();
  if (!probe.hasFailed) {
    if (FAILED(result))
      probe.faults.push_back("it fails with " + testing::PrintToString(result) + " when memory suffices");
    return;
  }

  const StructureDump after(NUQEntity::Of(assembly.car.Get()));
  const bool isUndone = after.Lines() == trial->before.Lines();
  const bool isWhole = after.Lines() == whole;
  // A step that can do without what it could not allocate lets the call succeed.
  if (!threw && (FAILED(result) || !isWhole))
    probe.faults.emplace_back("it neither throws std::bad_alloc nor succeeds");
  if (!isUndone && !isWhole) {
    if (operation.mayLeave.empty()) {
      probe.faults.push_back("it leaves part of its change: " + FindExtraLine(after.Lines(), whole));
    } else if (const std::string change = trial->before.FindChange(); !change.starts_with(operation.mayLeave)) {
      probe.faults.push_back("it changes " + change);
    }
  }
  if (const std::string index = after.FindDisagreement(); !index.empty()) {
    probe.faults.push_back("it leaves a disagreeing " + index);
  }

  // Working on may mend what the failure left, so the session also ends at once, apart.
  if (const ChildReport ending = InChildProcess([&](auto&) { trial.reset(); });
      !ending.hasEnded || !ending.lines.empty()) {
    probe.faults.emplace_back("the session cannot end at once");
  }

  if (isUndone) {
    NUQError::NUQGetLastError();
    if (const HRESULT again = operation.run(assembly); FAILED(again)) {
      probe.faults.push_back("it fails again with " + testing::PrintToString(again));
    }
  }
  if (const std::string fault = FindFaultOfNextAdds(assembly); !fault.empty()) probe.faults.push_back(fault);
  trial.reset();
}

/// Probes in a child process, so that a failure point that ends the process, or leaks, is told apart from the others
/// and the sweep goes on.
Probe FailInChildAt(const Operation& operation, const std::vector<std::string>& whole, std::size_t allocation) {
  const ChildReport report = InChildProcess([&](std::vector<std::string>& lines) {
    Probe probe;
    try {
      FailAt(operation, whole, allocation, probe);
    } catch (...) {
      probe.faults.emplace_back("it throws after the failure");
    }
    if (HasLeaked()) probe.faults.emplace_back("it leaks");
    lines.emplace_back(probe.hasFailed ? "failed" : "ran");
    lines.insert(lines.end(), probe.faults.begin(), probe.faults.end());
  });
  // A child that ends without a word has reached the failure, for nothing else ends it.
  Probe probe{.hasFailed = report.lines.empty() || report.lines.front() == "failed"};
  if (!report.lines.empty()) probe.faults.assign(report.lines.begin() + 1, report.lines.end());
  if (!report.hasEnded) probe.faults.emplace_back("the process ends");
  return probe;
}

class AllocationFailure : public testing::TestWithParam<Operation> {};

TEST_P(AllocationFailure, ThrowsAndLeavesTheStructureSound) {
  const ChildReport whole = InChildProcess([](std::vector<std::string>& lines) {
    Trial trial;
    if (SUCCEEDED(GetParam().run(trial.assembly)))
      lines = StructureDump(NUQEntity::Of(trial.assembly.car.Get())).Lines();
  });
  ASSERT_TRUE(whole.hasEnded && !whole.lines.empty()) << "it fails when memory suffices";

  const std::size_t stride = Stride();
  std::size_t points = 0;
  for (std::size_t allocation = 1; allocation < kMostAllocations; allocation += stride) {
    const Probe probe = FailInChildAt(GetParam(), whole.lines, allocation);
    for (const std::string& fault : probe.faults) ADD_FAILURE() << "At allocation " << allocation << ", " << fault;
    if (!probe.hasFailed) break;
    ++points;
  }
  RecordProperty("failurePoints", static_cast<int>(points));
  EXPECT_GT(points, 0u);
  EXPECT_LT(points * stride, kMostAllocations) << "the operation allocates without end";
}

TEST(AMoveThatMayNotThrow, NeverAllocates) {
  using Issue = NUQPrdPLOPrivateServices::PLOOnPC2Issue;
  Issue issue = Issue::REPINST_DOES_NOT_ADHERE_TO_NUQIBUILDPATH;
  FailingAllocation::FailAt(1);
  const Issue moved(std::move(issue));
  EXPECT_FALSE(FailingAllocation::Disarm());
  EXPECT_EQ(moved.GetMessage(), Issue::REPINST_DOES_NOT_ADHERE_TO_NUQIBUILDPATH.GetMessage());
}

INSTANTIATE_TEST_SUITE_P(Of, AllocationFailure, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return operation.param.name; });

}  // namespace
