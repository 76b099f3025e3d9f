/*
 * Both boxes go through one modal helper, which returns only when the box has been closed.
 */
#include "message_boxes.h"

#include "click/click.h"
#include "information_text.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showErrorBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // field texts are shown as typed, never as markup
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the title bar's close button count as OK.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void showTooManyBlankFieldsBox()
{
    // Without a parent the box is not placed over the window, yet exec still blocks it.
    showErrorBox(nullptr, QString::fromUtf8(tolvana::information::kErrorTitle), QString::fromUtf8(tolvana::kTooManyBlankFieldsText));
}

void showFailureReport(QWidget* parent, const QString& text)
{
    showErrorBox(parent, QApplication::applicationName(), text);
}
