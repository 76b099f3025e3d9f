// The program's pictures, drawn when it is built: the emblem from its SVG
// and the banner of the information page. The program itself loads them as
// PNG resources, so that it needs neither the SVG module nor the serif font.
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

constexpr QSize kBannerSize{331, 41};

} // namespace

QImage emblemImage(const QString& svgFile, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svgFile);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The website's name in ornamental lettering, 331 x 41 pixels at scale 1.
QImage bannerImage(int scale)
{
    QImage image(kBannerSize * scale, QImage::Format_RGB888); // 24-bit colour
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kBannerSize.height());
    sky.setColorAt(0, QColor(16, 32, 72));
    sky.setColorAt(1, QColor(60, 90, 150));
    painter.fillRect(QRect(QPoint(0, 0), kBannerSize), sky);

    QFont lettering(QStringLiteral("Liberation Serif"));
    lettering.setPixelSize(30);
    lettering.setBold(true);
    lettering.setItalic(true);
    lettering.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath name;
    name.addText(18, 30, lettering, QStringLiteral("www.brenlo.nl"));
    painter.translate(2, 2);
    painter.fillPath(name, QColor(0, 0, 0, 110)); // shadow
    painter.translate(-2, -2);
    QLinearGradient gold(0, 6, 0, 32);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.5, QColor(235, 170, 40));
    gold.setColorAt(1, QColor(150, 90, 10));
    painter.setPen(QPen(QColor(90, 40, 0), 1));
    painter.setBrush(gold);
    painter.drawPath(name);
    // A flourish under the name.
    QPainterPath flourish;
    flourish.moveTo(20, 36);
    flourish.cubicTo(90, 31, 200, 41, 312, 34);
    painter.setPen(QPen(QColor(235, 170, 40), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flourish);
    return image;
}
