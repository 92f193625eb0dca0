#pragma once

enum class NUQScale { None = 0, Normal = 1, Large = 2, ExtraLarge = 3, Small = 4, ExtraSmall = 5, Nanometric = 6 };

/// The scale at which the user designs, which new references get. Every session starts at `Normal`.
class NUQScalesServices {
 public:
  NUQScale GetCurrentScale() const;
  /// A session must be open.
  void SetCurrentScale(NUQScale scale);
};

namespace NUQGlobalFunctions2 {
/// It lives until the process ends.
NUQScalesServices* GetScalesServices();
}  // namespace NUQGlobalFunctions2
