#pragma once

#include "click/click.h"

class QWidget;

// One page of the window as the click procedure sees it: fields and
// solve-for buttons found by their object names on the page.
class SheetWindow : public tolvana::PageWindow {
  public:
    explicit SheetWindow(QWidget* sheet) : sheet_(sheet) {}

    std::string fieldText(std::string_view field) const override;
    void replaceFieldText(std::string_view field, const std::string& text) override;
    bool isChecked(std::string_view button) const override;
    void showTooManyBlankFields() override;

  private:
    QWidget* sheet_;
};
