#pragma once

#include "NUQResult.h"
#include "PGPPropertySet.h"

/// The free variants are shown or hidden whatever the father is. Only shown or hidden is persisted.
enum NUQShowAttribut : int { NUQShowAttr = 0, NUQNoShowAttr = 1, NUQShowFreeAttr = 2, NUQNoShowFreeAttr = 3 };
enum NUQPickAttribut : int { NUQPickAttr = 0, NUQNoPickAttr = 1 };

/// A colour by its components, each from 0 to 255.
struct NUQVisColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const NUQVisColor&) const = default;
};

/// A value for some of the seven graphic properties; at first none is defined. A setter defines its property. A getter
/// of an undefined one gives E_FAIL and leaves its argument untouched.
class NUQVisPropertiesValues {
  using Type = NUQVisPropertyType;

 public:
  PGPPropertySet GetDefinedProperties() const { return defined_; }

  void SetColorOctet(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    SetCode(Type::Color, red | green << 8 | blue << 16);
  }
  void SetOpacityOctet(std::uint8_t opacity) { SetCode(Type::Opacity, opacity); }
  void SetLineTypeOctet(std::uint8_t lineType) { SetCode(Type::LineType, lineType); }
  void SetWidthOctet(std::uint8_t width) { SetCode(Type::Width, width); }
  void SetInheritanceOctet(std::uint8_t inheritance) { SetCode(Type::Inheritance, inheritance); }
  void SetShowAttr(NUQShowAttribut show) { SetCode(Type::Show, show); }
  void SetPick(NUQPickAttribut pick) { SetCode(Type::Pick, pick); }

  HRESULT GetColor(NUQVisColor& color) const {
    int code = 0;
    NUQ_RETURN_IF_FAILED(Get(Type::Color, code));
    color = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code >> 8),
             static_cast<std::uint8_t>(code >> 16)};
    return S_OK;
  }
  HRESULT GetOpacity(int& opacity) const { return Get(Type::Opacity, opacity); }
  HRESULT GetLineType(int& lineType) const { return Get(Type::LineType, lineType); }
  HRESULT GetWidth(int& width) const { return Get(Type::Width, width); }
  HRESULT GetShowAttr(NUQShowAttribut& show) const { return Get(Type::Show, show); }
  HRESULT GetPickAttr(NUQPickAttribut& pick) const { return Get(Type::Pick, pick); }

  /// Any property as one number, 0 while it is undefined. A colour has red in its lowest byte, then green and blue.
  int GetCode(Type type) const { return codes_[PGPPropertySet::IndexOf(type)]; }
  /// Keeps the low 8 bits, or 24 of a colour.
  void SetCode(Type type, int code) {
    codes_[PGPPropertySet::IndexOf(type)] = code & (type == Type::Color ? 0xFFFFFF : 0xFF);
    defined_.Add(type);
  }

  bool operator==(const NUQVisPropertiesValues&) const = default;

 private:
  template <class Value>
  HRESULT Get(Type type, Value& value) const {
    if (!defined_.Contains(type)) return E_FAIL;
    value = static_cast<Value>(GetCode(type));
    return S_OK;
  }

  PGPPropertySet defined_;
  std::array<int, PGPPropertySet::kBitOrder.size()> codes_{};
};
