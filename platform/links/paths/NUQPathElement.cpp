/*
 * Keeps the cursor in step with edits of the list, whose positions count from 1. Cursor 0 stands
 * above the top and Size() + 1 below the leaf, and CurrentElement answers null at both.
 */
#include "NUQPathElement.h"

NUQPathElement::NUQPathElement(const NUQBaseUnknown* context) {
  if (const auto* path = dynamic_cast<const NUQPathElement*>(context)) {
    elements_ = path->elements_;
  } else {
    AddChildElement(context);
  }
  InitToLeafElement();
}

void NUQPathElement::AddChildElement(const NUQBaseUnknown* child) {
  if (child) elements_.Append(child->GetImpl());
}

void NUQPathElement::AddFatherElement(const NUQBaseUnknown* father) {
  if (!father) return;
  elements_.InsertAt(1, father->GetImpl());
  // A cursor at 0 stays above the new top.
  if (cursor_ > 0) ++cursor_;
}

void NUQPathElement::RemoveElement(const NUQBaseUnknown* element) {
  int position = elements_.Size();
  while (position >= 1 && elements_[position] != element) --position;
  if (position == 0) return;
  elements_.RemovePosition(position);
  // With the cursor at 3, removing position 2 takes it to 2, still the same element.
  if (cursor_ >= position) --cursor_;
}

NUQBaseUnknown_var NUQPathElement::CurrentElement() const {
  return cursor_ >= 1 && cursor_ <= elements_.Size() ? elements_[cursor_] : nullptr;
}

NUQBaseUnknown_var NUQPathElement::NextChildElement() {
  if (cursor_ <= elements_.Size()) ++cursor_;
  return CurrentElement();
}

NUQBaseUnknown_var NUQPathElement::NextFatherElement() {
  if (cursor_ > 0) --cursor_;
  return CurrentElement();
}
