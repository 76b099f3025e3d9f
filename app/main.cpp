#include "Unit1.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program takes no command line, and Qt's own options (-reverse,
    // -qwindowgeometry, -platform, ...) are not passed on either.
    char name[] = "tolvana";
    int qtArgumentCount = 1;
    char* qtArguments[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    prepareApplication(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
