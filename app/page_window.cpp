/*
 * Answers the click procedure by looking up one page's widgets on each call, so it sees the
 * current text and keeps no copies. Text crosses as UTF-8 both ways.
 */
#include "page_window.h"

#include "message_boxes.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

template <class Widget> Widget* child(QWidget* sheet, std::string_view name)
{
    // The name must belong to a direct child of the requested type; otherwise the result is null.
    return sheet->findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                     Qt::FindDirectChildrenOnly);
}

} // namespace

std::string SheetWindow::fieldText(std::string_view field) const
{
    return child<QLineEdit>(sheet_, field)->text().toStdString();
}

void SheetWindow::replaceFieldText(std::string_view field, const std::string& text)
{
    child<QLineEdit>(sheet_, field)->setText(QString::fromStdString(text));
}

bool SheetWindow::isChecked(std::string_view button) const { return child<QRadioButton>(sheet_, button)->isChecked(); }

void SheetWindow::showTooManyBlankFields() { showTooManyBlankFieldsBox(); }
