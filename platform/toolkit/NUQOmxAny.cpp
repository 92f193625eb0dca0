/*
 * Boxes strings and lists on the heap, and reads lists back through `As`.
 */
#include "NUQOmxAny.h"

NUQOmxAny::NUQOmxAny(NUQUnicodeString value) : value_(Box<NUQUnicodeString>(std::move(value))) {}

NUQOmxAny NUQOmxAny::CreateList(List items) {
  NUQOmxAny list;
  list.value_.emplace<Box<List>>(std::move(items));
  return list;
}

int NUQOmxAny::Size() const {
  const List* items = As<List>();
  return items ? items->Size() : 0;
}

const NUQOmxAny& NUQOmxAny::Get(int position) const {
  const List* items = As<List>();
  NUQOmxAssert(items != nullptr, "the value is a list");
  return (*items)[position];
}

// Kinds must match too: integer 1 differs from double 1.0. A moved-from string equals nothing,
// itself included.
bool NUQOmxAny::operator==(const NUQOmxAny& other) const { return value_ == other.value_; }
