/*
 * Reduces the system's decimal separator to a single character.
 */
#include "regional_settings.h"

#include <QLocale>

QString firstCharacterOrFullStop(const QString& setting)
{
    if (setting.isEmpty())
        return QStringLiteral(".");
    // A character above U+FFFF takes two UTF-16 units; keeping one would leave half a character.
    const bool pair = setting.size() > 1 && setting.at(0).isHighSurrogate() && setting.at(1).isLowSurrogate();
    return setting.left(pair ? 2 : 1);
}

QString systemDecimalSeparator()
{
    QLocale::setDefault(QLocale::system());
    return firstCharacterOrFullStop(QLocale::system().decimalPoint());
}
