// Build tool: draws one picture of the program into a PNG file.
//   render_art emblem SVG SIZE OUTPUT.png
//   render_art banner SCALE OUTPUT.png
#include "art.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QImage image;
    if (argc == 5 && std::strcmp(argv[1], "emblem") == 0)
        image = emblemImage(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    else if (argc == 4 && std::strcmp(argv[1], "banner") == 0)
        image = bannerImage(QByteArray(argv[2]).toInt());
    if (image.isNull()) {
        std::fprintf(stderr, "usage: %s emblem SVG SIZE OUTPUT.png | banner SCALE OUTPUT.png\n", argv[0]);
        return 2;
    }
    return image.save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1;
}
