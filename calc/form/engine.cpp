/*
 * Turns the text of a saved engine into a checked JSON answer, or into one message saying why it
 * is refused. read() hands the text to readDocument(), which checks size, syntax, format and the
 * document's own texts, then gives the inputs of each described page to pageInputs(), where old
 * keys are renamed, values checked and the result rebuilt in the page's order. A failed check
 * throws a Refusal from any depth, which read() catches and matches with its sentence. The kept
 * flag relaxes the checks on pages, keys and values, while name, note and date are held to the
 * same rules either way.
 */
#include "form/engine.h"

#include "decimal/decimal_text.h"
#include "form/page_click.h"

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvana::form::engine {
namespace {

using json::Json;
using Parts = std::vector<std::pair<std::string, std::string>>;

// Why a document is refused, thrown from wherever it is found to read().
struct Refusal {
    // A view is enough for the rule, since the rules are constants that outlive the unwinding. The
    // parts own their strings, because the texts they quote belong to locals that are gone by the
    // time read() catches this.
    std::string_view rule;
    Parts parts;
};

// Does not return, so the code after a failed check may rely on what was checked, such as a
// pointer that is not null.
[[noreturn]] void refuse(std::string_view rule, Parts parts = {}) { throw Refusal{rule, std::move(parts)}; }

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx: "Zündapp"
// is 8 bytes but 7 characters. The length limits are compared with this count, not with size().
std::size_t characters(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone has to leave here, because substr() would throw on a start of npos.
    // It comes back empty, which is how a name of spaces ends up refused as no name.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// What a key of a page's inputs is: a field of a group, or a choice.
struct Input {
    // The pointers lead into the page's description, which must outlive this. The group is set for
    // both kinds, and exactly one of field and choice is not null.
    const Group* group = nullptr;
    const Field* field = nullptr;   // a field
    const Choice* choice = nullptr; // or a choice
};

// Maps each full key the page knows to its field or choice. Two partner fields name the same
// choice, so its key is assigned twice with equal contents, which does no harm.
std::map<std::string, Input, std::less<>> inputsOf(const Page& page)
{
    std::map<std::string, Input, std::less<>> inputs;
    for (const Group& group : page.groups) {
        for (const Field& field : group.fields) {
            inputs[fullKey(group, field)] = Input{&group, &field, nullptr};
            if (field.choice)
                inputs[choiceKey(group, *field.choice)] = Input{&group, nullptr, field.choice};
        }
        for (const Choice* choice : group.choices)
            inputs[choiceKey(group, *choice)] = Input{&group, nullptr, choice};
    }
    return inputs;
}

// A choice's name in a message: its legend without the colon, the group's
// name in brackets, as a field's.
std::string choiceName(const Input& input)
{
    // A legend "Keuze:" in a group named "inlaat" gives "Keuze (inlaat)"; a group without a name
    // adds no brackets.
    std::string name(input.choice->legend);
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    if (!input.group->name.empty())
        name += " (" + std::string(input.group->name) + ")";
    return name;
}

// The other separators a text may have been written with: "," and "." as a
// browser writes them, whichever the reader's is not.
std::string withSeparator(const std::string& text, std::string_view separator)
{
    // A text that already reads with the wanted separator is left untouched, so the other
    // separators are tried only on one that does not.
    if (readDecimalText(text, separator).status != DecimalValue::Status::Invalid)
        return text;
    for (const std::string_view other : {std::string_view(","), std::string_view(".")}) {
        if (other == separator || readDecimalText(text, other).status == DecimalValue::Status::Invalid)
            continue;
        // For a reader of "," the text "12.5", once it reads with ".", becomes "12,5". Only the
        // first occurrence is replaced.
        std::string given = text;
        const auto at = given.find(other);
        if (at != std::string::npos)
            given.replace(at, other.size(), separator);
        return given;
    }
    // No separator makes it a number. In kept mode this is the half-typed text, handed back as
    // typed; a strict reading has refused it earlier.
    return text;
}

// Whether exactly these count characters are digits and their value lies in low to high. For
// "2026-12-16" at 5 with count 2 the value is 12, within 1 to 12. A text too short gives false
// before anything is indexed, which isoDate() relies on.
bool digits(std::string_view text, std::size_t at, std::size_t count, int low, int high)
{
    if (at + count > text.size())
        return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

// An ISO 8601 date as a browser writes one (toISOString), or shorter:
// 2026-12-16, 2026-12-16T13:39, ...:05, ...:05.123, with Z or +01:00.
bool isoDate(std::string_view t)
{
    // The order matters: the size is compared before t[4] and t[7] are looked at. The day is held
    // to 1 to 31 without regard to the month.
    if (!(digits(t, 0, 4, 0, 9999) && t.size() >= 10 && t[4] == '-' && digits(t, 5, 2, 1, 12) && t[7] == '-' &&
          digits(t, 8, 2, 1, 31)))
        return false;
    if (t.size() == 10)
        return true;
    if (!(t[10] == 'T' && digits(t, 11, 2, 0, 23) && t.size() >= 16 && t[13] == ':' && digits(t, 14, 2, 0, 59)))
        return false;
    // From here on at is the next unread position. In "2026-12-16T13:39:05.123Z" it goes from 16
    // to 19 after the seconds, to 23 after the fraction, and finds the Z as the last of 24
    // characters.
    std::size_t at = 16;
    if (at < t.size() && t[at] == ':') {
        // Up to 60, since ISO 8601 writes a leap second so.
        if (!digits(t, at + 1, 2, 0, 60))
            return false;
        at += 3;
        if (at < t.size() && t[at] == '.') {
            const std::size_t from = ++at;
            while (at < t.size() && std::isdigit(static_cast<unsigned char>(t[at])))
                ++at;
            if (at == from)
                return false;
        }
    }
    if (at == t.size())
        return true;
    if (t[at] == 'Z')
        return at + 1 == t.size();
    // An offset is exactly six characters, as "+01:00". The total length is compared before t[at +
    // 3] is read.
    return (t[at] == '+' || t[at] == '-') && digits(t, at + 1, 2, 0, 23) && at + 6 == t.size() && t[at + 3] == ':' &&
           digits(t, at + 4, 2, 0, 59);
}

const Json& member(const Json& document, std::string_view key)
{
    // Static, so that the reference returned for an absent key stays valid. It is a null value, so
    // the caller's test for an object refuses an absent part just as it does one of the wrong
    // kind.
    static const Json none;
    const Json* found = document.find(key);
    return found ? *found : none;
}

// A text of the document's own (name, note, program): absent is `absent`,
// anything but a text is refused naming its key.
std::string textOf(const Json& document, std::string_view key, std::string_view absent)
{
    const Json* found = document.find(key);
    if (!found)
        return std::string(absent);
    if (!found->isText())
        refuse(rule::kShape, {{"key", std::string(key)}});
    return found->string();
}

int formatOf(const Json& document)
{
    const Json* format = document.find("format");
    if (!format)
        refuse(rule::kNotAnEngine);
    if (!format->isNumber())
        refuse(rule::kUnknownFormat, {{"format", format->text()}});
    const double f = format->number();
    // Whole numbers from 0 to kFormat pass; 0.5, -1 and anything newer than this code knows are
    // refused. This also keeps the cast below within range.
    if (f != std::floor(f) || f < 0 || f > kFormat)
        refuse(rule::kUnknownFormat, {{"format", format->text()}});
    return static_cast<int>(f);
}

// One page's inputs, checked and in the page's order.
Json pageInputs(const Page& page, const Json& given, int format, const Reading& how)
{
    const std::string pageKey(page.key);
    if (!given.isObject()) {
        // A kept page that is no object counts as a page without inputs, so the rest of the engine
        // is still read.
        if (how.kept)
            return Json::object();
        refuse(rule::kShape, {{"key", pageKey}});
    }
    std::map<std::string, std::string, std::less<>> texts;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (!given[i].isText()) {
            if (how.kept)
                continue;
            refuse(rule::kNotText, {{"page", std::string(page.title)}, {"key", given.key(i)}});
        }
        texts[given.key(i)] = given[i].string();
    }
    // Renaming comes before the keys are checked, or the old ones would be refused as unknown, or
    // dropped in kept mode. If a document holds both the old and the new key, the text under the
    // new one wins and the old one is removed.
    if (format == 0)
        for (const Rename& r : how.renames)
            if (r.page == page.key) {
                const auto old = texts.find(r.from);
                if (old != texts.end()) {
                    if (!texts.count(r.to))
                        texts[std::string(r.to)] = old->second;
                    texts.erase(old);
                }
            }

    const auto inputs = inputsOf(page);
    const std::string title(page.title);
    // The map is sorted, so with several faults on a page the one reported is the first by key,
    // not the first in the document.
    for (const auto& [key, text] : texts) {
        const auto input = inputs.find(key);
        if (input == inputs.end()) {
            if (!how.kept)
                refuse(rule::kUnknownKey, {{"page", title}, {"key", key}});
            continue;
        }
        if (input->second.choice) {
            bool known = false;
            for (const Option& option : input->second.choice->options)
                known = known || option.value == text;
            if (!known && !how.kept)
                refuse(rule::kUnknownOption, {{"page", title}, {"field", choiceName(input->second)}, {"text", text}});
            // An unknown option in kept mode passes here and is left out below, where only options
            // of the description are written.
            continue;
        }
        // Kept texts are neither measured nor read as numbers; only strict reading goes on to the
        // checks below.
        if (how.kept)
            continue;
        const Field& field = *input->second.field;
        if (field.textLength > 0) {
            // A blank text passes in both branches. Whether a field may be blank is not decided
            // here.
            if (characters(text) > static_cast<std::size_t>(field.textLength))
                refuse(
                    rule::kTextTooLong,
                    {{"page", title}, {"field", fieldName(page, key)}, {"length", std::to_string(field.textLength)}});
        } else if (!text.empty() && readDecimalText(text, ",").status == DecimalValue::Status::Invalid &&
                   readDecimalText(text, ".").status == DecimalValue::Status::Invalid) {
            refuse(rule::kNotDecimal, {{"page", title}, {"field", fieldName(page, key)}, {"text", text}});
        }
    }

    // In the page's reading order, each number given the reader's separator.
    Json out = Json::object();
    // Only keys of the description are looked up, so what kept mode skipped above falls away by
    // itself. A key the document lacks is not filled in with its default.
    for (const Group& group : page.groups) {
        for (const Field& field : group.fields) {
            const std::string key = fullKey(group, field);
            const auto text = texts.find(key);
            if (field.choice) {
                const std::string choice = choiceKey(group, *field.choice);
                const auto chosen = texts.find(choice);
                // The choice goes in just before the first of its partner fields that is reached;
                // the second finds it already there.
                if (chosen != texts.end() && !out.find(choice))
                    for (const Option& option : field.choice->options)
                        if (option.value == chosen->second)
                            out.set(choice, chosen->second);
            }
            if (text != texts.end())
                out.set(key, field.textLength > 0 ? text->second : withSeparator(text->second, how.separator));
        }
        for (const Choice* choice : group.choices) {
            const auto chosen = texts.find(choiceKey(group, *choice));
            if (chosen != texts.end())
                for (const Option& option : choice->options)
                    if (option.value == chosen->second)
                        out.set(chosen->first, chosen->second);
        }
    }
    return out;
}

Json readDocument(std::string_view text, const Reading& how)
{
    // Tested before parsing, so an oversized text costs no parse.
    if (text.size() > kMaxBytes)
        refuse(rule::kTooLarge);
    const auto parsed = json::parse(text);
    if (!parsed)
        refuse(rule::kNotJson);
    const Json& document = *parsed;
    if (!document.isObject())
        refuse(rule::kNotAnEngine);
    // The format is settled before the other parts, so a document from a newer form is refused for
    // its format and not for some part unknown here.
    const int format = formatOf(document);

    static constexpr std::string_view kKeys[] = {"format", "program", "name", "note", "changed", "pages"};
    for (std::size_t i = 0; i < document.size(); ++i) {
        bool known = false;
        for (const std::string_view k : kKeys)
            known = known || document.key(i) == k;
        if (!known && !how.kept)
            refuse(rule::kUnknownPart, {{"key", document.key(i)}});
    }

    const bool old = format == 0;
    const std::string program = textOf(document, "program", old ? how.program : "");
    const std::string name = trimmed(textOf(document, "name", old ? how.name : ""));
    const std::string note = textOf(document, "note", "");
    const std::string changed = textOf(document, "changed", old ? how.now : "");
    if (name.empty())
        refuse(rule::kNoName);
    if (characters(name) > kNameLength)
        refuse(rule::kNameTooLong, {{"length", std::to_string(kNameLength)}});
    if (holdsMarkup(name))
        refuse(rule::kNameMarkup);
    if (characters(note) > kNoteLength)
        refuse(rule::kNoteTooLong, {{"length", std::to_string(kNoteLength)}});
    if (holdsMarkup(note))
        refuse(rule::kNoteMarkup);
    if (!isoDate(changed))
        refuse(rule::kNotADate, {{"text", changed}});

    const Json& pages = member(document, "pages");
    if (!pages.isObject())
        refuse(rule::kShape, {{"key", "pages"}});
    // Pages are looked at from both sides: here for keys no page has, below page by page in the
    // order of how.pages.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        bool known = false;
        for (const Page* page : how.pages)
            known = known || page->key == pages.key(i);
        if (!known && !how.kept)
            refuse(rule::kUnknownPage, {{"page", pages.key(i)}});
    }
    Json inputs = Json::object();
    for (const Page* page : how.pages)
        if (const Json* given = pages.find(page->key))
            inputs.set(page->key, pageInputs(*page, *given, format, how));

    // Built afresh rather than copied from the document, so the parts have a fixed order and
    // unknown ones that kept mode let through are gone.
    Json engine = Json::object();
    engine.set("format", kFormat).set("program", program).set("name", name).set("note", note);
    engine.set("changed", changed).set("pages", std::move(inputs));
    Json answer = Json::object();
    answer.set("outcome", "read").set("engine", std::move(engine)).set("migrated", format < kFormat);
    return answer;
}

} // namespace

// A "<" counts only with a letter, "/", "!" or "?" directly after it, and "&" only with letters or
// digits, after an optional "#", closed by ";". So "&#60;" is found, while "a < b" and "&;" are
// not.
bool holdsMarkup(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const unsigned char next = static_cast<unsigned char>(text[i + 1]);
        if (text[i] == '<' && (std::isalpha(next) || next == '/' || next == '!' || next == '?'))
            return true;
        if (text[i] == '&') {
            std::size_t at = i + 1;
            if (at < text.size() && text[at] == '#')
                ++at;
            const std::size_t from = at;
            while (at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])))
                ++at;
            if (at > from && at < text.size() && text[at] == ';')
                return true;
        }
    }
    return false;
}

Json read(std::string_view text, const Reading& how)
{
    std::string message;
    try {
        return readDocument(text, how);
    } catch (const Refusal& r) {
        // If several messages share a rule, the last one wins. Without any, the rule's own name
        // becomes the message, so a refusal is not blank.
        for (const Message& m : how.messages)
            if (m.rule == r.rule)
                message = fill(m.text, r.parts);
        if (message.empty())
            message = std::string(r.rule);
    } catch (const std::exception& error) {
        message = error.what(); // a fault of the program itself: said, never the end of the page
    }
    Json answer = Json::object();
    answer.set("outcome", "refused").set("message", message);
    return answer;
}

} // namespace tolvana::form::engine
