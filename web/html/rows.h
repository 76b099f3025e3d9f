// One row of a form: caption, field, unit and the field's own help text, set
// in grid row `gridRow` of its form. The field is named by caption and unit
// together and described by its own help text, so a screen reader says
// "Slag: mm" and then what the field holds.
#pragma once

#include <string>

namespace tolvana::html {

struct RowText {
    std::string key; // the field's name: ids are field-<key>, caption-<key>, ...
    const char* caption;
    const char* unit; // nullptr: no unit
    const char* defaultText;
    const char* help; // the field's help text, nullptr for none
    bool captionHelp; // the caption shows the help text on hover
    bool unitHelp;    // the unit does
    int gridRow;      // from 1
    int readingIndex; // the field's place in the texts a click reads
    std::string name = {}; // the input's name when it is not the key (a web-only page's full key)
};

std::string fieldCells(const RowText& row);

// The solve-for button in the cell left of its field: the whole cell is its
// label, so a tap anywhere in it checks the button.
std::string solveForCell(const std::string& group, int testingIndex, const char* name, const char* spoken, int gridRow);

// The grid row class of a cell.
std::string rowClass(int gridRow);

} // namespace tolvana::html
