#include "emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

void paintEmblem(QPainter& painter, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    // Cylinder barrel.
    painter.setPen(QPen(QColor(30, 40, 70), 1.2));
    painter.setBrush(QColor(70, 90, 140));
    painter.drawRoundedRect(QRectF(4.5, 2.5, 23, 27), 3, 3);
    // Cooling fins.
    painter.setPen(QPen(QColor(150, 170, 210), 1));
    for (double y = 5.5; y < 12; y += 2.5)
        painter.drawLine(QPointF(6, y), QPointF(26, y));
    // The exhaust port, where the tuner files.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 140, 30));
    painter.drawRoundedRect(QRectF(10, 13, 12, 7), 2, 2);
    // Piston crown just below the port's top edge.
    painter.setBrush(QColor(220, 220, 225));
    painter.drawRect(QRectF(7, 18, 18, 9));
    painter.setPen(QPen(QColor(30, 40, 70), 1));
    painter.drawLine(QPointF(7, 21), QPointF(25, 21));
    painter.drawLine(QPointF(7, 23), QPointF(25, 23));
    painter.restore();
}

QIcon tolvanaEmblem()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintEmblem(painter, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
