#pragma once

/// Which legacy overloads of an instance an operation concerns.
enum class PLMOccurrenceSelectiveActivity { GraphicProperties = 2, Positions = 3 };
