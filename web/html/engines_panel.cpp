// The tab "Motoren": the engine being worked on (its name and note, what
// can be done with it), the list "Mijn motoren" the module fills from the
// browser's store, the comparison of two engines, the two questions (delete,
// rename) as dialogs, and the words the module shows, from the table; and,
// above the tabs, the notices every page may need: a store that fails, an
// engine offered by a link, a file dragged over the page. Every text is the
// table's (tables/engines_text.h), every limit the core's.
#include "panels.h"

#include "document/engine.h"
#include "engines_text.h"
#include "html_text.h"
#include "program.h"
#include "web_pages.h"

#include <string>

namespace tolvana::html {
namespace {

namespace text = engines_text;
namespace engine = form::engine;

std::string helpSpan(const std::string& id, const char* help)
{
    return "<span" + attribute("id", id) + " hidden>" + say(help) + "</span>\n";
}

std::string button(const char* action, const char* caption, const char* help, const std::string& helpId,
                   const char* classes = "button secondary")
{
    return helpSpan(helpId, help) + "<button type=\"button\"" + attribute("class", classes) +
           attribute("data-action", action) + attribute("data-help", helpId) + attribute("aria-describedby", helpId) +
           ">" + say(caption) + "</button>\n";
}

// A labelled field of the engine itself, the help below it for a screen reader.
std::string field(const char* id, const char* label, const char* help, int length, bool area)
{
    const std::string helpId = std::string("help-") + id;
    std::string out = "<div class=\"engines-field\">\n<label" + attribute("for", id) + attribute("data-help", helpId) +
                      ">" + say(label) + "</label>\n";
    const std::string common = attribute("id", id) + attribute("maxlength", std::to_string(length)) +
                               attribute("aria-describedby", helpId) + attribute("data-help", helpId) +
                               " autocomplete=\"off\"";
    out += area ? "<textarea" + common + " rows=\"3\"></textarea>\n"
                : "<input type=\"text\"" + common + " spellcheck=\"false\">\n";
    // A name or note the core refuses is said here, tied to its field.
    out += "<p class=\"engines-error\"" + attribute("id", std::string(id) + "-error") + " hidden></p>\n";
    return out + helpSpan(helpId, help) + "</div>\n";
}

std::string current()
{
    std::string out = "<section class=\"engines-current\" aria-labelledby=\"engines-current-title\"" +
                      attribute("data-help", "help-engines-current") + ">\n<h2 id=\"engines-current-title\">" +
                      say(text::kCurrentCaption) + "</h2>\n" + helpSpan("help-engines-current", text::kCurrentHelp);
    out += field("engine-name", text::kNameLabel, text::kNameHelp, engine::kNameLength, false);
    out += field("engine-note", text::kNoteLabel, text::kNoteHelp, engine::kNoteLength, true);
    out += "<p class=\"engines-changed\">" + say(text::kChangedLabel) + " <time id=\"engine-changed\"></time></p>\n";
    out += "<div class=\"engines-actions\">\n";
    out += button("new", text::kNewCaption, text::kNewHelp, "help-engines-new");
    out += button("duplicate", text::kDuplicateCaption, text::kDuplicateHelp, "help-engines-duplicate");
    out += button("download", text::kDownloadCaption, text::kDownloadHelp, "help-engines-download");
    out += button("share", text::kShareCaption, text::kShareHelp, "help-engines-share");
    // The file picker behind a button, so it looks and is reached as one.
    out += button("open-file", text::kOpenFileCaption, text::kOpenFileHelp, "help-engines-open-file");
    out += "<input type=\"file\" id=\"engine-file\" class=\"visually-hidden\" tabindex=\"-1\" aria-hidden=\"true\""
           " accept=\".json,application/json\">\n</div>\n";
    out += "<p class=\"engines-hint\">" + say(text::kDropHint) + "</p>\n";
    out += "<div class=\"engines-share\" hidden>\n<label for=\"engine-link\">" + say(text::kLinkLabel) +
           "</label>\n<input type=\"text\" id=\"engine-link\" readonly spellcheck=\"false\">\n"
           "<button type=\"button\" class=\"button secondary\" data-action=\"copy\">" +
           say(text::kCopyCaption) + "</button>\n</div>\n";
    out += "<p class=\"engines-status\" id=\"engines-status\" role=\"status\"></p>\n</section>\n";
    return out;
}

std::string list()
{
    return "<section class=\"engines-list-part\" aria-labelledby=\"engines-list-title\"" +
           attribute("data-help", "help-engines-list") + ">\n<h2 id=\"engines-list-title\">" + say(text::kListCaption) +
           "</h2>\n" + helpSpan("help-engines-list", text::kListHelp) +
           "<ul class=\"engines-list\" aria-labelledby=\"engines-list-title\"></ul>\n"
           "<div class=\"engines-undo\" role=\"status\"></div>\n</section>\n";
}

std::string choose(const char* id, const char* label)
{
    return "<div class=\"engines-field\">\n<label" + attribute("for", id) + ">" + say(label) + "</label>\n<select" +
           attribute("id", id) + "></select>\n</div>\n";
}

std::string comparison()
{
    return "<section class=\"engines-compare\" aria-labelledby=\"engines-compare-title\"" +
           attribute("data-help", "help-engines-compare") + ">\n<h2 id=\"engines-compare-title\">" +
           say(text::kCompareCaption) + "</h2>\n" + helpSpan("help-engines-compare", text::kCompareHelp) +
           choose("compare-a", text::kCompareA) + choose("compare-b", text::kCompareB) +
           "<div class=\"actions\"><button type=\"button\" class=\"button\" data-action=\"compare\">" +
           say(text::kCompareButton) + "</button></div>\n<div class=\"compare-answer\"></div>\n</section>\n";
}

std::string dialogs()
{
    std::string out = "<dialog class=\"engines-dialog\" id=\"engine-delete\" aria-labelledby=\"engine-delete-title\""
                      " aria-describedby=\"engine-delete-text\">\n<h2 id=\"engine-delete-title\">" +
                      say(text::kDeleteTitle) +
                      "</h2>\n<p id=\"engine-delete-text\"></p>\n"
                      "<div class=\"engines-dialog-buttons\"><button type=\"button\" class=\"button\" value=\"yes\">" +
                      say(text::kDeleteConfirm) +
                      "</button><button type=\"button\" class=\"button secondary\" value=\"no\">" + say(text::kCancel) +
                      "</button></div>\n</dialog>\n";
    out += "<dialog class=\"engines-dialog\" id=\"engine-rename\" aria-labelledby=\"engine-rename-title\">\n"
           "<h2 id=\"engine-rename-title\">" +
           say(text::kRenameTitle) + "</h2>\n<div class=\"engines-field\"><label for=\"engine-rename-name\">" +
           say(text::kRenameLabel) + "</label>\n<input type=\"text\" id=\"engine-rename-name\"" +
           attribute("maxlength", std::to_string(engine::kNameLength)) +
           " spellcheck=\"false\" autocomplete=\"off\"></div>\n"
           "<p class=\"engines-error\" id=\"engine-rename-error\" hidden></p>\n"
           "<div class=\"engines-dialog-buttons\"><button type=\"button\" class=\"button\" value=\"yes\">" +
           say(text::kRenameConfirm) + "</button><button type=\"button\" class=\"button secondary\" value=\"no\">" +
           say(text::kCancel) + "</button></div>\n</dialog>\n";
    return out;
}

std::string words()
{
    std::string out = "<div class=\"engines-words\" id=\"engines-words\" hidden>\n";
    for (const form::Word& w : text::words())
        out += "<span" + attribute("data-word", w.key) + ">" + say(w.text) + "</span>\n";
    // What a file too large is told without reading it: the core's own sentence.
    out += "<span data-word=\"tooLarge\">" + say(text::message(engine::rule::kTooLarge)) + "</span>\n";
    return out + "</div>\n";
}

std::string pageKeys()
{
    std::string keys;
    for (const form::Page* page : web_pages::pages()) {
        if (!keys.empty())
            keys += ' ';
        keys += page->key;
    }
    return keys;
}

} // namespace

Panel enginesPanel()
{
    Panel panel;
    panel.caption = text::kCaption;
    panel.module = "engines";
    panel.core = "pages"; // reading and comparing engines is the web-only pages' module
    panel.startsEarly = true;
    panel.classes = "engines-panel";
    panel.help = "help-engines";
    panel.style = "engines.css";
    panel.body = helpSpan(panel.help, text::kHelp) + "<div class=\"engines\" id=\"engines\"" +
                 attribute("data-pages", pageKeys()) + attribute("data-format", std::to_string(engine::kFormat)) +
                 attribute("data-program", program::kName) +
                 attribute("data-max-bytes", std::to_string(engine::kMaxBytes)) +
                 attribute("data-old-stores", text::kOldStores) + ">\n" + current() + list() + comparison() +
                 dialogs() + words() + "</div>\n";
    return panel;
}

std::string enginesNotices()
{
    return "<p class=\"notice engines-storage\" id=\"engines-storage\" role=\"alert\" hidden></p>\n"
           "<div class=\"notice engines-offer\" id=\"engines-offer\" hidden>\n<p id=\"engines-offer-text\"></p>\n"
           "<div class=\"engines-offer-buttons\"><button type=\"button\" class=\"button\" value=\"yes\">" +
           say(text::kOfferAdd) + "</button><button type=\"button\" class=\"button secondary\" value=\"no\">" +
           say(text::kOfferDismiss) +
           "</button></div>\n</div>\n"
           // The engine worked on, deleted in another tab: said, and its copy offered as a new one.
           "<div class=\"notice engines-gone\" id=\"engines-gone\" tabindex=\"-1\" hidden>\n"
           "<p id=\"engines-gone-text\"></p>\n<div class=\"engines-offer-buttons\">"
           "<button type=\"button\" class=\"button\" value=\"keep\">" +
           say(text::kGoneKeep) + "</button><button type=\"button\" class=\"button secondary\" value=\"close\">" +
           say(text::kGoneDismiss) +
           "</button></div>\n</div>\n"
           "<div class=\"engines-drop\" id=\"engines-drop\" hidden><p></p></div>\n";
}

} // namespace tolvana::html
