/*
 * Answers message boxes while a test is blocked inside them. A timer keeps firing in the box's own
 * event loop, and each poll looks for a visible modal QMessageBox, records it and closes it in the
 * way queued first in expected_. A box nobody queued is noted in unexpected and rejected, so the
 * test can continue and report it. Queue the answer before the action that opens the box.
 */
#include "dialog_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

DialogWatch::DialogWatch()
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &DialogWatch::poll);
    timer_.start();
}

void DialogWatch::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenBox record;
    record.title = box->windowTitle();
    record.text = box->text();
    record.icon = box->icon();
    // Removes the mnemonic marker, so "&OK" is recorded as "OK".
    for (QAbstractButton* button : box->buttons())
        record.buttons << button->text().remove(QLatin1Char('&'));
    record.okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
    record.okIsEscape = box->escapeButton() == box->button(QMessageBox::Ok);
    record.hasParent = box->parentWidget() != nullptr;
    record.geometry = box->frameGeometry();
    // Qt's own object name for the label that shows the text.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        record.shownText = label->text();
        // With AutoText, Qt decides by content, so the same test is repeated here.
        record.shownAsPlainText = label->textFormat() == Qt::PlainText ||
                                  (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    }

    if (expected_.empty()) {
        unexpected << record.title + QStringLiteral(": ") + record.text;
        box->reject();
        return;
    }
    const CloseBy how = expected_.front();
    // Removed before closing, so a poll during the click sees the next entry.
    expected_.pop_front();
    seen.push_back(record);
    switch (how) {
    case CloseBy::OkButton:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case CloseBy::EnterKey:
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        break;
    case CloseBy::SpaceKey:
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Space);
        break;
    case CloseBy::EscapeKey:
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        break;
    case CloseBy::CloseButton:
        box->close(); // what the title bar's close button asks for
        break;
    }
    // The chosen way did not work; reject so the test doesn't hang.
    if (box->isVisible()) {
        unexpected << QStringLiteral("box stayed open: ") + record.text;
        box->reject();
    }
}
