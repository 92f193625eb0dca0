#pragma once

#include "NUQHandle.h"

/// A selection path: the objects from the top of what is displayed down to a leaf, which it holds, and a cursor.
/// The cursor starts on the leaf. It can stand one step above the top or below the leaf, where there is no element.
class NUQPathElement final : public NUQBaseUnknown {
 public:
  /// The path of that one object. Another path gives its elements, and null an empty path.
  explicit NUQPathElement(const NUQBaseUnknown* context = nullptr);

  /// Top first.
  const NUQListValNUQBaseUnknown_var& Elements() const { return elements_; }

  /// These add below the leaf and above the top; the cursor keeps its element. Null is ignored.
  void AddChildElement(const NUQBaseUnknown* child);
  void AddFatherElement(const NUQBaseUnknown* father);
  /// Removes the lowest element that is the object. A cursor that stood on it goes to its father.
  void RemoveElement(const NUQBaseUnknown* element);

  void InitToLeafElement() { cursor_ = elements_.Size(); }
  /// Puts the cursor above the top, so that `NextChildElement` yields all elements.
  void InitToTopElement() { cursor_ = 0; }
  NUQBaseUnknown_var CurrentElement() const;
  /// These move the cursor one step and give the element there.
  NUQBaseUnknown_var NextChildElement();
  NUQBaseUnknown_var NextFatherElement();

  /// The first element from the cursor's own upwards that answers the interface. The cursor goes to it, and stays
  /// where it is when there is none.
  template <class Interface>
  NUQHandle<Interface> FindElement() {
    for (int position = std::min(cursor_, elements_.Size()); position >= 1; --position) {
      if (NUQHandle<Interface> found = elements_[position]) {
        cursor_ = position;
        return found;
      }
    }
    return nullptr;
  }

 private:
  NUQListValNUQBaseUnknown_var elements_;
  int cursor_ = 0;
};
