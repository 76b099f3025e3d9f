// The window under test, opened afresh for every test function, with the
// helpers a person's actions are made of: clicks, typing, key presses.
#pragma once

#include "Unit1.h"
#include "dialog_watch.h"
#include "startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

class WindowFixture : public QObject {
  protected:
    std::unique_ptr<TForm1> window;
    std::unique_ptr<DialogWatch> watch;
    QString separator = QStringLiteral(",");

    template <class W = QWidget> W* find(const char* name) const
    {
        W* widget = window->findChild<W*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QTabWidget* pages() const { return find<QTabWidget>("PageControl1"); }
    // After a box closes, a window manager gives the window the focus back;
    // the offscreen platform has none, so the test does it.
    QWidget* focus() const
    {
        if (!QApplication::focusWidget()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                qWarning("the window did not become active again");
        }
        return QApplication::focusWidget();
    }
    QString text(const char* field) const { return find<QLineEdit>(field)->text(); }

    void showPage(int index)
    {
        QTabBar* bar = pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(pages()->currentIndex(), index);
    }
    void clickOn(const char* name)
    {
        QWidget* widget = find(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }
    void typeInto(const char* field, const QString& typed)
    {
        clickOn(field);
        QCOMPARE(focus(), find(field));
        QTest::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus(), Qt::Key_Delete);
        // Letters beyond ASCII have no key code of their own in Qt Test;
        // they arrive as the text of a key press, as from a keyboard layout.
        for (const QChar c : typed) {
            if (c.unicode() < 128)
                QTest::keyClick(focus(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(focus(), key, modifiers); }
    QStringList allTexts() const
    {
        QStringList texts;
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            texts << field->objectName() + QLatin1Char('=') + field->text();
        return texts;
    }
    QStringList checkedButtons() const
    {
        QStringList names;
        for (QRadioButton* button : window->findChildren<QRadioButton*>())
            if (button->isChecked())
                names << button->objectName();
        return names;
    }

    void prepareApp()
    {
        ::prepareApplication(*qApp);
        // The offscreen platform says this for every message box it shows.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("propagateSizeHints")))
                previous(type, context, text);
        });
    }

    void openWindow()
    {
        separator = QStringLiteral(",");
        watch = std::make_unique<DialogWatch>();
        window = std::make_unique<TForm1>([this] { return separator; });
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void closeWindow()
    {
        QVERIFY2(watch->unexpected.isEmpty(), qPrintable(watch->unexpected.join(QLatin1Char('\n'))));
        QVERIFY2(watch->allExpectedSeen(), "an expected box did not appear");
        window.reset();
        watch.reset();
    }
};
