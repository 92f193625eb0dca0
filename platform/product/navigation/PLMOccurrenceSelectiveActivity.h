#pragma once

/// One kind of what can be overridden for an occurrence.
enum class PLMOccurrenceSelectiveActivity { None = 0, Attributes = 1, GraphicProperties = 2, Repositioning = 3 };
