// An engine as one document: the inputs of every web-only page by their
// keys (never a result: those are computed again), with a name, a note, the
// date it was last changed, the program that wrote it and the version of
// this form. The web edition keeps a list of them in the browser, writes
// them to files and links, and reads them back through read() here, which
// checks a document whole against the pages' descriptions before anything of
// it is used:
//
//   {"format": 1, "program": "Tolvana 2", "name": "Zündapp 50", "note": "",
//    "changed": "2026-12-16T13:39:00.000Z",
//    "pages": {"tijd-oppervlak": {"boring": "40", "uitlaat1.gegeven": "timing"}}}
//
// A page or a key left out is the page's default; a text is read by the
// calculator's decimal reader with either separator, and given the reader's
// separator on the way in. Format 0 is how the browser kept a page's inputs
// before engines were documents ({"format": 0, "pages": {...}}, possibly
// under the old field ids); it is migrated to format 1 by the renames given.
// A refusal is one Dutch sentence of the messages passed in:
//
//   "[1,"                                -> "notJson"
//   {"format": 7, ...}                   -> "unknownFormat"  {format}: 7
//   {"pages": {"tijd-oppervlak": {"boringen": "40"}}} -> "unknownKey"
//   {"pages": {"tijd-oppervlak": {"boring": "4o"}}}   -> "notDecimal" (strict)
//   {"name": "<b>Zündapp</b>", ...}      -> "nameMarkup"
#pragma once

#include "form/description.h"
#include "form/json.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace tolvana::form::engine {

inline constexpr int kFormat = 1;
inline constexpr std::size_t kMaxBytes = 1000000; // a document longer is refused unread
inline constexpr int kNameLength = 80;            // in characters
inline constexpr int kNoteLength = 2000;

// The rules a document is refused by; their sentences are passed to read().
namespace rule {
inline constexpr std::string_view kNotJson = "engine.notJson";
inline constexpr std::string_view kTooLarge = "engine.tooLarge";
inline constexpr std::string_view kNotAnEngine = "engine.notAnEngine";
inline constexpr std::string_view kUnknownFormat = "engine.unknownFormat"; // {format}
inline constexpr std::string_view kShape = "engine.shape";                 // {key}: a part of the wrong kind
inline constexpr std::string_view kUnknownPart = "engine.unknownPart";     // {key}: a part no engine has
inline constexpr std::string_view kNoName = "engine.noName";
inline constexpr std::string_view kNameTooLong = "engine.nameTooLong"; // {length}
inline constexpr std::string_view kNoteTooLong = "engine.noteTooLong"; // {length}
inline constexpr std::string_view kNameMarkup = "engine.nameMarkup";
inline constexpr std::string_view kNoteMarkup = "engine.noteMarkup";
inline constexpr std::string_view kNotADate = "engine.notADate";           // {text}
inline constexpr std::string_view kUnknownPage = "engine.unknownPage";     // {page}
inline constexpr std::string_view kUnknownKey = "engine.unknownKey";       // {page} {key}
inline constexpr std::string_view kNotText = "engine.notText";             // {page} {key}
inline constexpr std::string_view kNotDecimal = "engine.notDecimal";       // {page} {field} {text}
inline constexpr std::string_view kTextTooLong = "engine.textTooLong";     // {page} {field} {length}
inline constexpr std::string_view kUnknownOption = "engine.unknownOption"; // {page} {field} {text}
} // namespace rule

// A field renamed since format 0: the page, its old key, its key now.
struct Rename {
    std::string_view page;
    std::string_view from;
    std::string_view to;
};

struct Reading {
    std::span<const Page* const> pages;
    std::span<const Message> messages; // the sentences of the rules above
    std::span<const Rename> renames;   // format 0's keys
    std::string_view separator;        // the texts are given this one
    std::string_view now;              // the date of a format 0 document, which has none
    std::string_view program;          // its program
    std::string_view name;             // its name
    // The browser's own store: texts kept as typed (a half-typed number
    // too), unknown pages, keys and options left out instead of refused, so
    // that an update of the site never costs a visitor an engine. A file or
    // a link is read strictly.
    bool kept = false;
};

// The document read and migrated, or refused:
//   {"outcome": "read", "engine": {format 1 as above, keys in the pages'
//    order}, "migrated": true when it was of an older format}
//   {"outcome": "refused", "message": Dutch text}
// Never throws for any text.
json::Json read(std::string_view text, const Reading& how);

// Whether a name or a note holds markup: a tag ("<b", "</", "<!", "<?") or
// a character reference ("&amp;", "&#60;"). "5 < 6 & 7" holds none.
bool holdsMarkup(std::string_view text);

} // namespace tolvana::form::engine
