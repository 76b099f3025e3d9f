#pragma once

#include <QString>

// The first character of the user's regional decimal separator, a full stop
// when none can be read. Takes the user's default regional settings as the
// program's own first, so that a change reaches the later conversions.
QString systemDecimalSeparator();

// The first character (one code point) of a separator setting, or ".".
QString firstCharacterOrFullStop(const QString& setting);
