#pragma once

#include <span>
#include <string_view>

namespace NUQFillDictionary {
struct Verdict;
}

/// Registers one binding, interface or creation function, and answers the dictionary's verdict on it.
using NUQFillFunction = NUQFillDictionary::Verdict (*)();

/// Where a library's table of dictionary-fill functions lies.
struct NUQOMModuleInfo {
  const NUQFillFunction* first = nullptr;
  const NUQFillFunction* end = nullptr;
};

/// The record by which a library makes itself known when it is loaded; the object modeler runs its table at once.
/// Each registration that the dictionary refuses, because another holds its place, is reported to the diagnostics sink
/// as "OMRegistrationConflict", at the place where it is stated; the first registration keeps its place. A library
/// must stay loaded until the process ends.
class NUQOMModule {
 public:
  NUQOMModule(std::string_view framework, const NUQOMModuleInfo& info);
  NUQOMModule(const NUQOMModule&) = delete;
  NUQOMModule& operator=(const NUQOMModule&) = delete;

  /// The loaded library of a framework, or null.
  static const NUQOMModule* Find(std::string_view framework);

  std::span<const NUQFillFunction> FillFunctions() const { return {info_.first, info_.end}; }

 private:
  std::string_view framework_;
  NUQOMModuleInfo info_;
  const NUQOMModule* previous_ = nullptr;
};
