#include "emblem.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QImage emblemImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/nl.brenlo.Tolvana.svg"));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QIcon tolvanaEmblem()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(emblemImage(size)));
    return icon;
}
