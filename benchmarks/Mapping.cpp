#include "Builders.h"
#include "Measure.h"
#include "NUQIPC2Component.h"
#include "NUQIPrdXCADReference.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPLMClientCoreAttrMgr.h"

namespace {

std::string LogicalIdOf(const NUQIPC2Component_var& object) { return object->GetPLMID().GetLogicalIdAsString(); }

/// An external-CAD assembly with N children, each of its own reference. Its table maps an id to each child, or to
/// the reference of every second one.
class ForeignAssembly {
 public:
  explicit ForeignAssembly(std::int64_t count) {
    NUQBaseUnknown_var extension;
    Require(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(assembly_.Get(), NUQTypeName::kXCADExtension,
                                                                     extension));
    const NUQEntitySR layout = CreateEntity(NUQTypeName::kXCADAssemblyRepReference);
    CreateEntity(NUQTypeName::kXCADAssemblyRepInstance, assembly_, layout);

    std::string table;
    for (std::int64_t number = 0; number < count; ++number) {
      const Product reference = CreateReference("Part");
      const Product instance = Add(assembly_, reference);
      const bool isInstance = number % 2 == 0;
      const NUQBaseUnknown_var& mapped = isInstance ? instance : reference;
      ids_.push_back("id " + std::to_string(number));
      expected_.push_back(mapped);
      table +=
          std::string(isInstance ? "instance" : "reference") + "\t" + ids_.back() + "\t" + LogicalIdOf(mapped) + "\n";
    }
    Require(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(layout.Get(), NUQTypeName::kXCADRepExtension,
                                                                     extension));
    Require(NUQPLMClientCoreAttrMgr(extension.Get(), {}).SetString(NUQAttr::kMappingTable, table));
  }

  /// Whether every id gives its object.
  bool ResolveAll() const {
    bool areAllRight = true;
    for (std::size_t index = 0; index < ids_.size(); ++index) {
      NUQIPrdObject_var object;
      XCADMappingObject mapping;
      Require(assembly_->GetObjectFromXCADId(ids_[index], object, mapping));
      areAllRight &= NUQBaseUnknown_var(object) == expected_[index];
    }
    return areAllRight;
  }

  int Count() const { return static_cast<int>(ids_.size()); }

 private:
  NUQIPrdXCADReference_var assembly_ = CreateReference("Assembly");
  std::vector<std::string> ids_;
  std::vector<NUQBaseUnknown_var> expected_;
};

void ResolveXCADIds(benchmark::State& state) {
  const VarnholtHost::Session session;
  const ForeignAssembly assembly(state.range(0));

  Measure measure(state);
  bool areAllRight = true;
  for (auto _ : state) {
    measure(assembly.Count(), [&] { areAllRight &= assembly.ResolveAll(); });
  }
  measure.Check(areAllRight, "wrong object");
}
BENCHMARK(ResolveXCADIds)->Arg(1000)->Arg(16000);

}  // namespace
