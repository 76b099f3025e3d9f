#include "emblem.h"

QIcon tolvanaEmblem()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/art/emblem-%1.png").arg(size), QSize(size, size));
    return icon;
}
