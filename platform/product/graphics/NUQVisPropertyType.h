#pragma once

/// The graphic properties that a product can override.
enum class NUQVisPropertyType { Color = 0, Opacity = 1, LineType = 3, Width = 4, Inheritance = 5, Show = 7, Pick = 8 };

/// What a graphic property applies to: the object as a whole, or the geometry that it assembles.
enum class NUQGeomType { Global = 0, Assembly = 5 };
