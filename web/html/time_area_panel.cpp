// The time-area page: a fieldset per section ("Motor", "Uitlaat", ...), in it
// a fieldset per port group ("Hoofduitlaat", ...) with its two choices as
// radio groups and its fields, each with caption, unit and own help text; the
// button that takes the engine from the first page; Bereken; the places of
// the results and the pictures; and, hidden, the words the page's module
// writes the results and the pictures' text alternatives with.
#include "panels.h"

#include "html_text.h"
#include "rows.h"
#include "cylinder/time_area_fields.h"
#include "time_area_page.h"

#include <string_view>

namespace tolvana::html {
namespace {

namespace ta = tolvana::timearea;
namespace tp = tolvana::timearea::page;

constexpr const char* kModule = "time_area";
// Used twice, as the id of the hidden page help and as panel.help, so the two stay in step only
// through this constant.
constexpr const char* kBackground = "help-time_area";

// The input's name is the choice's id for each option, which is what makes the radio buttons
// exclude each other. Each input's own id adds the option's value: choice "c" with option "v"
// gives "choice-c-v", which the label's for attribute repeats.
std::string choiceGroup(const tp::Choice& choice)
{
    const std::string help = std::string("help-") + choice.id;
    std::string out = "<fieldset class=\"ta-choice\"" + attribute("data-help", help) + "><legend" +
                      attribute("data-help", help) + ">" + escape(choice.legend) + "</legend>\n";
    // The first option in the table is the one checked when the page loads, so the order of
    // choice.options sets the default.
    bool first = true;
    for (const tp::Option& option : choice.options) {
        const std::string id = std::string("choice-") + choice.id + "-" + std::string(option.value);
        out += "<label" + attribute("for", id) + attribute("data-help", help) + "><input type=\"radio\"" +
               attribute("id", id) + attribute("name", choice.id) + attribute("value", option.value) +
               attribute("aria-describedby", help) + attribute("data-help", help) + (first ? " checked" : "") + ">" +
               escape(option.label) + "</label>\n";
        first = false;
    }
    out += "<span" + attribute("id", help) + " hidden>" + escape(choice.help) + "</span>\n</fieldset>\n";
    return out;
}

// Gives nullptr when no choice has this id. timeAreaPanel dereferences the result directly, so the
// choice ids in ta::groups() have to match ids in tp::choices().
const tp::Choice* choiceOf(std::string_view id)
{
    for (const tp::Choice& choice : tp::choices())
        if (choice.id == id)
            return &choice;
    return nullptr;
}

// The first page's field of the same caption as an engine field: what the
// take-over button copies ("Slag:" to "Slag:").
std::string firstPageField(const char* caption)
{
    // Only the front page of the layout is searched, and the captions must agree to the last
    // character, colon included. The first match wins; an empty result tells the caller that the
    // field has no counterpart.
    for (const layout::Row& row : layout::calculationPages().front().rows)
        if (std::string_view(row.caption) == caption)
            return std::string("field-") + row.field;
    return {};
}

// Typing into one of a pair makes it the given one: the row names the
// choice and its option.
std::string partnerChoice(const ta::FieldEntry& entry)
{
    // This test comes before the group number is used as an index, since an ungrouped field has no
    // entry in the table.
    if (entry.group == ta::kNoGroup)
        return {};
    const ta::GroupEntry& group = ta::groups()[static_cast<std::size_t>(entry.group)];
    const auto said = [](std::string_view choice, std::string_view option) {
        return attribute("data-choice", choice) + attribute("data-option", option);
    };
    // Timing and Height name the same choice with different options, as do Width and MapWidth.
    // Other roles get no attributes, so typing in those rows names no choice.
    switch (entry.role) {
    case ta::Role::Timing:
        return said(group.timingOrHeightChoice, ta::kTimingGiven);
    case ta::Role::Height:
        return said(group.timingOrHeightChoice, ta::kHeightGiven);
    case ta::Role::Width:
        return said(group.widthChoice, ta::kWidthGiven);
    case ta::Role::MapWidth:
        return said(group.widthChoice, ta::kMapWidthGiven);
    default:
        return {};
    }
}

// A named group the engine may lack (auxiliary exhausts, second and boost
// transfers) folds away under its name until it is opened or holds a text,
// which keeps the page short on a phone; its fieldset keeps the name for a
// screen reader.
bool folds(int group)
{
    // The same number indexes both tp::groups() and ta::groups(), so the two tables must keep
    // their groups in the same order. Call this only with a real group, not kNoGroup.
    const auto g = static_cast<std::size_t>(group);
    return tp::groups()[g].legend && !ta::groups()[g].required;
}

std::string openGroup(int group, const std::string& sectionHelp)
{
    const char* legend = tp::groups()[static_cast<std::size_t>(group)].legend;
    // A group without a legend never folds, required or not, so closeGroup's single closing tag
    // fits this branch too.
    if (!legend)
        return "<fieldset class=\"ta-group ta-unnamed\">\n";
    if (folds(group))
        return "<details class=\"ta-optional\"><summary" + attribute("data-help", sectionHelp) + ">" + escape(legend) +
               "</summary>\n<fieldset class=\"ta-group\"><legend class=\"visually-hidden\">" + escape(legend) +
               "</legend>\n";
    return "<fieldset class=\"ta-group\"" + attribute("data-help", sectionHelp) + "><legend>" + escape(legend) +
           "</legend>\n";
}

// Asks folds() again instead of remembering what openGroup wrote. Both must decide by the same
// test, or the details element and its fieldset would not balance.
std::string closeGroup(int group) { return folds(group) ? "</fieldset>\n</details>\n" : "</fieldset>\n"; }

std::string word(const char* key, const std::string& text)
{
    return "<span" + attribute("data-word", key) + ">" + escape(text) + "</span>\n";
}

std::string words()
{
    std::string out = "<div class=\"ta-words\" hidden>\n";
    out += word("resultsCaption", tp::kResultsCaption) + word("kindTotal", tp::kKindTotal) +
           word("blowdownCaption", tp::kBlowdownCaption) + word("compressionCaption", tp::kCompressionCaption) +
           word("diagramTitle", tp::kDiagramTitle) + word("curveTitle", tp::kCurveTitle) +
           word("topDeadCentre", tp::kTopDeadCentre) + word("bottomDeadCentre", tp::kBottomDeadCentre) +
           word("rotation", tp::kRotation) + word("diagramKind", tp::kDiagramKind) + word("curveKind", tp::kCurveKind) +
           word("blowdownShaded", tp::kBlowdownShaded) + word("angleAxis", tp::kAngleAxis) +
           word("areaAxis", tp::kAreaAxis) + word("portColumn", tp::kPortColumn) +
           word("blowdownShort", tp::kBlowdownShort);
    // The enum's numeric value picks the key, so keys must stand in the order of ta::Kind's
    // values. A new kind needs an entry in both the loop's list and keys.
    for (ta::Kind kind : {ta::Kind::Exhaust, ta::Kind::Transfer, ta::Kind::Intake}) {
        const char* keys[] = {"kind:exhaust", "kind:transfer", "kind:intake"};
        out += word(keys[static_cast<int>(kind)], tp::kindName(kind));
    }
    // Takes any table whose lines have key, caption, unit and help. With prefix "column:" and a
    // line key "x" it writes "column:x:caption", "column:x:unit" and "column:x:help".
    const auto lines = [&out](const char* prefix, auto list) {
        for (const auto& line : list) {
            const std::string key = std::string(prefix) + line.key;
            out += word((key + ":caption").c_str(), line.caption) + word((key + ":unit").c_str(), line.unit) +
                   word((key + ":help").c_str(), line.help);
        }
    };
    lines("column:", tp::columns());
    lines("blowdown:", tp::blowdownLines());
    lines("compression:", tp::compressionLines());
    return out + "</div>\n";
}

} // namespace

Panel timeAreaPanel()
{
    Panel panel;
    panel.caption = tp::kTitle;
    panel.module = kModule;
    panel.classes = "time-area";
    panel.help = kBackground;
    std::string& body = panel.body;
    body = "<span" + attribute("id", kBackground) + " hidden>" + escape(tp::kPageHelp) + "</span>\n";

    // The two field tables run in parallel: entry i of each describes the same field, the core one
    // giving group and role, the page one section and texts. Reordering one alone would put fields
    // in the wrong group.
    const auto coreFields = ta::fields();
    const auto tableFields = tp::fields();
    // Each section scans the whole field table and picks out its own fields, so s must be the
    // number that field.section holds. It also makes the help id, "help-ta-section-0" for the
    // first.
    for (std::size_t s = 0; s < tp::sections().size(); ++s) {
        const std::string sectionHelp = "help-ta-section-" + std::to_string(s);
        body += "<fieldset class=\"ta-section\"" + attribute("data-help", sectionHelp) + "><legend>" +
                escape(tp::sections()[s].legend) + "</legend>\n<span" + attribute("id", sectionHelp) + " hidden>" +
                escape(tp::sections()[s].help) + "</span>\n";
        int open = -1; // the port group whose fieldset is open
        std::string takeOver;
        for (std::size_t i = 0; i < tableFields.size(); ++i) {
            const tp::Field& field = tableFields[i];
            if (static_cast<std::size_t>(field.section) != s)
                continue;
            const ta::FieldEntry& entry = coreFields[i];
            // Fields in groups 0, 0, 1 and none open 0, stay in it, close 0 and open 1, then close
            // 1. A group's fields must therefore be adjacent within a section: the order 0, 1, 0
            // would open group 0 twice.
            if (entry.group != open && open != -1) {
                body += closeGroup(open);
                open = -1;
            }
            if (entry.group != ta::kNoGroup && entry.group != open) {
                open = entry.group;
                body += openGroup(open, sectionHelp);
            }
            // A choice stands before the first field of its pair.
            if (entry.group != ta::kNoGroup) {
                // The choice is written on meeting the Timing or Width field, so that field must
                // come before its Height or MapWidth partner. A second Timing field in a group
                // would repeat the choice and its ids.
                const ta::GroupEntry& group = ta::groups()[static_cast<std::size_t>(entry.group)];
                if (entry.role == ta::Role::Timing)
                    body += choiceGroup(*choiceOf(group.timingOrHeightChoice));
                if (entry.role == ta::Role::Width)
                    body += choiceGroup(*choiceOf(group.widthChoice));
            }
            // The table marks a missing unit with an empty string, while RowText expects nullptr.
            const char* unit = field.unit[0] ? field.unit : nullptr;
            // Each field has its own ta-row element, hence grid row 1 every time. The reading
            // index is i, the place in the whole table rather than in the section.
            body += "<div class=\"ta-row\"" + partnerChoice(entry) + ">\n" +
                    fieldCells({field.id, field.label, unit, field.defaultText, field.help, true, true, 1,
                                static_cast<int>(i)}) +
                    "</div>\n";
            // Only the first section collects pairs, written as "field-a=field-b" with the target
            // first, the first page's field second and a space between pairs.
            if (s == 0) {
                const std::string from = firstPageField(field.label);
                if (!from.empty())
                    takeOver += (takeOver.empty() ? "" : " ") + std::string("field-") + field.id + "=" + from;
            }
        }
        // The loop closes a group only when a later field leaves it, so the section's last group
        // is still open here.
        if (open != -1)
            body += closeGroup(open);
        // Without a matching caption there is nothing to copy, and the button is left out;
        // sections after the first always take that path.
        if (!takeOver.empty()) {
            const std::string caption = std::string(tp::kTakeOverPrefix) + layout::calculationPages().front().caption;
            body += "<span id=\"help-ta-take\" hidden>" + escape(tp::kTakeOverHelp) + "</span>\n";
            body += "<button type=\"button\" class=\"button ta-take\" data-help=\"help-ta-take\"" +
                    attribute("aria-describedby", "help-ta-take") + attribute("data-take", takeOver) + ">" +
                    escape(caption) + "</button>\n";
        }
        body += "</fieldset>\n";
    }
    body += "<div class=\"actions\"><button type=\"button\" class=\"button bereken\">" +
            escape(layout::kButtonCaption) + "</button></div>\n";
    // Starts hidden, with empty places for the answer and the pictures; the heading's id is what
    // aria-labelledby points to, so the two must change together.
    body += "<section class=\"ta-results\" aria-labelledby=\"ta-results-caption\" hidden>\n<h2 "
            "id=\"ta-results-caption\">" +
            escape(tp::kResultsCaption) +
            "</h2>\n<div class=\"ta-answer\"></div>\n<div class=\"ta-pictures\"></div>\n"
            "</section>\n";
    body += "<p class=\"ta-source\">" + escape(tp::kSourceNote) + "</p>\n";
    body += words();
    return panel;
}

} // namespace tolvana::html
