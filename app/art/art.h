/*
 * Painters that return the emblem and the banner as images.
 */
#pragma once

#include <QImage>
#include <QString>

QImage emblemImage(const QString& svgFile, int size);
QImage bannerImage(int scale);
