/*
 * Holds the on/off switches in one table by name, which is why equally named traces share a
 * switch. The mutex guards each access.
 */
#include "NUQTrace.h"

#include <iostream>
#include <mutex>

#include "NUQImmortal.h"
#include "NUQNameMap.h"

namespace {

struct Switches {
  std::mutex lock;
  NUQNameMap<bool> byName;
};

}  // namespace

void NUQTrace::SetActive(bool isActive) const {
  auto& switches = NUQImmortal<Switches>();
  const std::lock_guard guard(switches.lock);
  switches.byName[NUQString(name_)] = isActive;
}

bool NUQTrace::IsActive() const {
  auto& switches = NUQImmortal<Switches>();
  const std::lock_guard guard(switches.lock);
  const auto found = switches.byName.find(name_);
  // A name that was never set counts as off, and asking adds no entry.
  return found != switches.byName.end() && found->second;
}

void NUQTrace::WriteLine(std::string_view text) const {
  if (IsActive()) std::cerr << text << '\n';
}
