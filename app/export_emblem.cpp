// Build tool: writes the emblem as a PNG of the given size, for the icon theme.
#include "emblem.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int size = std::atoi(argv[1]);
    // 24-bit colour on the theme's usual transparent background.
    return emblemImage(size).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
