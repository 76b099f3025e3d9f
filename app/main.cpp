#include "Unit1.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
