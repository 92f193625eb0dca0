#pragma once

#include "NUQHandle.h"
#include "NUQMathTransformation.h"

class NUQIMovable;
using NUQIMovable_var = NUQHandle<NUQIMovable>;

/// Which of an object's representations a position concerns. All of this platform's share one position.
enum class NUQRepMode { Default = 0 };

/// An object with a position in space.
///
/// For an instance the "absolute" position is its own position in its father. With a context a position is expressed
/// in the frame of that movable, without one it is the absolute position. The option means nothing to this platform.
class NUQIMovable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIMovable);

 public:
  /// The identity when there is no such position.
  virtual NUQMathTransformation GetPosition(const NUQIMovable_var& context = nullptr,
                                            const NUQRepMode& mode = NUQRepMode::Default, bool option = true) const = 0;
  virtual HRESULT GetAbsPosition(NUQMathTransformation& position) const = 0;

  /// The three moves give E_FAIL, and change nothing, when the object may not move.
  virtual HRESULT SetPosition(const NUQMathTransformation& position, const NUQIMovable_var& context = nullptr,
                              const NUQRepMode& mode = NUQRepMode::Default, bool option = true) const = 0;
  virtual HRESULT SetAbsPosition(const NUQMathTransformation& position) = 0;
  /// Moves the object on from where it is.
  virtual HRESULT ApplyTransformation(const NUQMathTransformation& transformation,
                                      const NUQIMovable_var& context = nullptr,
                                      const NUQRepMode& mode = NUQRepMode::Default, bool option = true) const = 0;
};
