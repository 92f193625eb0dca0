#pragma once

/// The one `T` of a source file's registry, made on first use and never destroyed, so that it serves static
/// initialisers and destructors in any order. `T` must be local to one library.
template <class T>
T& NUQImmortal() {
  static T* const instance = new T();
  return *instance;
}
