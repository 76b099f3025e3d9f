// The pages only the web edition shows, after the four calculation pages and
// before the information page. Each is a form of groups of fields, drawn into
// the page when the site is built; its script module pages/<name>.js runs it
// and its own binding function computes it. Help texts belong to the fields
// here, as the desktop's belong to its widgets in help_line.cpp.
#pragma once

#include <span>

namespace tolvana::web {

struct FormField {
    const char* name;        // the field's key: element ids and what the module reads
    const char* caption;     // ends in a colon, as the desktop's labels do
    const char* unit;        // nullptr: no unit
    const char* defaultText; // "" for an empty field
    const char* help;        // its own help text, ending in a full stop
};

struct FormGroup {
    const char* legend; // the group's caption (one per port, per pipe section, ...)
    std::span<const FormField> fields;
};

struct FormPage {
    const char* name;    // lower case, no blanks: panel id and module name
    const char* caption; // the tab's caption
    const char* help;    // the help text over the page's bare background
    std::span<const FormGroup> groups;
};

std::span<const FormPage> formPages();

} // namespace tolvana::web
