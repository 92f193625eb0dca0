#pragma once

#include "NUQPLMType.h"

/// This platform has one repository.
enum NUQPLMRepositoryName { NUQPLMRepositoryName_Null };

/// Names a type, declared or not. Handles are equal when their names are.
class NUQPLMTypeH {
 public:
  explicit NUQPLMTypeH(std::string_view name, NUQPLMRepositoryName = NUQPLMRepositoryName_Null) : name_(name) {}

  const NUQString& GetName() const { return name_; }
  /// Null when no such type is declared.
  NUQIAdpType* GetIAdpType() const { return NUQPLMType::Find(name_); }

  bool operator==(const NUQPLMTypeH&) const = default;

 private:
  NUQString name_;
};

using NUQPLMTypeId = NUQPLMTypeH;
