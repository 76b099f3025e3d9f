// The yardsticks for start-up: an empty Qt 6 window of Tolvana's size, and
// with --label the same window showing one line of text, which makes Qt load
// its font database before the window is mapped, as every window with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(388, 365);
    window.move(318, 159);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        (new QLabel(QStringLiteral("Tolvana"), &window))->move(40, 40);
    window.show();
    return application.exec();
}
