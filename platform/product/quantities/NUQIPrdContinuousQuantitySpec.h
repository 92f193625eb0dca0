#pragma once

#include <array>

#include "NUQIValue.h"

enum class NUQQuantityKind { None = 0, Length = 1, Area = 2, Volume = 3, Mass = 4, AsRequired = 5 };

/// How much of its reference a continuous-quantity instance stands for, and where the centre of its mass lies.
///
/// An instance has one kind of quantity at most. A kind is applicable while the instance has no other, and only if it
/// is the magnitude of the reference; a reference without magnitude admits lengths, areas and the as-required mark.
/// An operation on a kind that is not applicable gives E_FAIL. Values that are handed out carry one reference, and
/// must be null on entry.
class NUQIPrdContinuousQuantitySpec : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdContinuousQuantitySpec);

 public:
  /// X, Y and Z.
  using Point = std::array<double, 3>;

  /// `None` too when the stored data holds several quantities.
  virtual NUQQuantityKind GetQuantityKind() const = 0;

  /// S_FALSE, with the argument untouched, while there is no quantity. E_INVALIDARG for `AsRequired`.
  virtual HRESULT GetQuantity(NUQQuantityKind kind, double& quantity) const = 0;
  virtual HRESULT GetQuantityValue(NUQQuantityKind kind, NUQIValue*& quantity) const = 0;

  /// The only way to change a quantity: the knowledge view refuses a direct write. E_FAIL for a negative one.
  /// `AsRequired` gives E_FAIL in the first form and E_INVALIDARG in the second.
  virtual HRESULT SetQuantity(NUQQuantityKind kind, double quantity) = 0;
  virtual HRESULT SetQuantityValue(NUQQuantityKind kind, NUQIValue* quantity) = 0;

  /// S_FALSE, with the argument untouched, while the mark is not set.
  virtual HRESULT GetAsRequired(bool& isAsRequired) const = 0;
  virtual HRESULT SetAsRequired() = 0;
  virtual HRESULT ClearAsRequired() = 0;

  virtual bool HasMassCenter() const = 0;

  /// E_FAIL, with the arguments untouched, when there is none.
  virtual HRESULT GetMassCenter(Point& center) const = 0;
  virtual HRESULT GetMassCenterValues(NUQIValue*& x, NUQIValue*& y, NUQIValue*& z) const = 0;

  /// E_INVALIDARG, with nothing changed, for a null coordinate.
  virtual HRESULT SetMassCenter(const Point& center) = 0;
  virtual HRESULT SetMassCenterValues(NUQIValue* x, NUQIValue* y, NUQIValue* z) = 0;
};

using NUQIPrdContinuousQuantitySpec_var = NUQHandle<NUQIPrdContinuousQuantitySpec>;
