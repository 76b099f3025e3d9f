// A page of the web edition as data: its fields by key, their groups, the
// choices between partner fields, the common checks of every field, the
// page's own rules with their messages, its result blocks with their written
// formats, its pictures and the words they are labelled with. One procedure
// (form/page_click.h) runs every such page; its panel, binding and module
// read the same description. The descriptions themselves, with their Dutch
// texts, live in tables/; here is only their shape, and the core uses a
// description's texts as data, never its own words.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tolvana::form {

class Inputs;
class Outputs;

// How a number is written: a fixed number of decimals, or at least a number
// of significant digits (decimal/engineering_text.h).
struct Written {
    enum class Style { Fixed, Significant };
    Style style = Style::Fixed;
    int digits = 2;
};
inline constexpr Written fixed(int decimals) { return {Written::Style::Fixed, decimals}; }
inline constexpr Written significant(int digits) { return {Written::Style::Significant, digits}; }

// A bound on a field's number; a bound of kind None checks nothing.
struct Bound {
    enum class Kind { None, Above, AtLeast, Below, AtMost };
    Kind kind = Kind::None;
    double value = 0;
};
inline constexpr Bound above(double v) { return {Bound::Kind::Above, v}; }
inline constexpr Bound atLeast(double v) { return {Bound::Kind::AtLeast, v}; }
inline constexpr Bound below(double v) { return {Bound::Kind::Below, v}; }
inline constexpr Bound atMost(double v) { return {Bound::Kind::AtMost, v}; }

// Which of two partner fields (timing or height, ...) is given when both
// hold a text; the first option is the default.
struct Option {
    std::string_view value{};
    std::string_view label{};
};
struct Choice {
    std::string_view key{};
    std::string_view legend{};
    std::span<const Option> options{};
    std::string_view help{};
};

struct Field {
    std::string_view key{};         // within its group
    std::string_view label{};       // with its colon
    std::string_view unit{};        // "" without one
    std::string_view defaultText{}; // with a comma for a separator
    std::string_view help{};
    bool required = false; // blank is refused; otherwise blank is no value
    Bound lower{}, upper{};
    bool whole = false;             // a count: a whole number
    Written written = fixed(2);     // when the click writes a value into it
    const Choice* choice = nullptr; // one of a pair: typing it makes it `option` of `choice`
    int option = 0;
    int textLength = 0; // above 0: a text of at most this many characters (a name), not a number
};

// A group's field that starts with another default text than its set's.
struct Default {
    std::string_view key{};
    std::string_view text{};
};

// The fields that repeat from group to group (a port, a pipe section).
using FieldSet = std::span<const Field>;

// A fieldset of the page. Its fields' full keys are "<group>.<field>", or
// the field's key alone in the group with the empty key. Groups in a row
// (pipe sections) that follow each other over one field set are one table:
// a row each, its legend the row's header, the set's labels the table's head.
struct Group {
    std::string_view key{};
    std::string_view legend{}; // "" : no legend of its own
    std::string_view name{};   // in a message: "Vensterhoogte (hoofduitlaat): ..."
    int section{};
    bool folds = false; // may be left out: folded away until opened or filled
    bool inRow = false; // drawn as one row of a table whose head is the set's labels
    FieldSet fields{};
    std::span<const Default> defaults{};
    std::span<const Choice* const> choices{}; // choices of their own, after the fields
};

struct Section {
    std::string_view legend{};
    std::string_view help{};
};

// A rule of the page's own (the function of numbers names it) and its
// sentence after the field's name; {name} placeholders are filled by the
// function with written numbers.
struct Message {
    std::string_view rule{};
    std::string_view text{};
};

// A page's messages (or words) joined at compile time from lists: those it
// shares with other pages (the port groups' rules, the sheets' words) and its
// own, so that the page has one list and a shared text is written once.
//   joined(kPortGroupMessages, kOwn) -> the port groups' rules, then kOwn
template <typename T, std::size_t... N> constexpr std::array<T, (N + ...)> joined(const T (&... lists)[N])
{
    std::array<T, (N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(std::begin(lists), std::end(lists), at)), ...);
    return all;
}

// A written result: a line of a list, or a column of a table. A column of
// words holds a text the function writes from the page's words (a section's
// kind), not a number.
struct Line {
    std::string_view key{};
    std::string_view caption{};
    std::string_view unit{};
    std::string_view help{};
    Written written = fixed(2);
    // A crank position counted from a dead centre ("° na BDP": where a port
    // opens, where the squish peaks): its zero is a choice of where to
    // count from, so a difference of it has no per cent.
    bool fromDeadCentre = false;
    bool words = false;
};

// A table's rows are the function's: one per port, one per pipe section, each
// with the cells it has (a cylinder has no sector radii).
struct Block {
    enum class Shape { List, Table };
    std::string_view key{};
    std::string_view caption{};
    Shape shape = Shape::List;
    std::span<const Line> lines{};
    std::string_view rowHeader = {}; // a table's first column
    // A table whose columns the function gives (a column per sprocket of a
    // range typed), each named by Outputs::column(). Its lines are then the
    // figures every cell holds, the first the cell's text and the others
    // written beside it (a speed, and the overall ratio beside it).
    bool givenColumns = false;
};

// A word a result row, a picture or a text alternative is written with;
// {name} placeholders are filled by the core.
struct Word {
    std::string_view key{};
    std::string_view text{};
};

struct Picture {
    std::string_view key{};
    std::string_view module{}; // the drawing module, web/pictures/<module>.js
    std::string_view title{};
};

// A field of one of the window's calculation pages that stands for one of
// this page's quantities.
struct Taken {
    std::string_view field{};     // this page's full key
    std::string_view fromField{}; // the calculation page's field by its name in the window's table: "SlagEdit"
};

// What one of the window's four calculation pages gives this page, taken
// over with one button: `caption` and the calculation page's caption.
struct TakeOver {
    int fromPage = 0;           // 0 to 3, in the window's tab order (tables/page_layout.h)
    std::string_view caption{}; // "Slag, drijfstang en deck overnemen van "
    std::string_view help{};
    std::span<const Taken> fields{};
};

// A button of the page beside Bereken whose click has the function write
// fields back (a pipe designed from the engine) rather than what every
// click computes, so that the tuner may change them by hand afterwards.
// When it replaces texts typed by hand, the page says how many groups it
// replaced and offers to put them back.
struct Action {
    std::string_view key{}; // what Inputs::action() reads
    std::string_view caption{};
    std::string_view help{};
    std::string_view replacedOne{};  // "{count}": one group's typed texts replaced
    std::string_view replacedMany{}; // "{count}": several
    std::string_view undo{};         // the caption of the button that puts them back
};

using Compute = void (*)(const Inputs&, Outputs&);

struct Page {
    std::string_view key{};   // "tijd-oppervlak": the page's ids and storage
    std::string_view title{}; // the tab's caption
    std::string_view help{};  // over the page's bare background
    std::span<const Section> sections{};
    std::span<const Group> groups{}; // reading order: group by group, field by field
    std::span<const Message> messages{};
    std::span<const Block> blocks{};
    std::span<const Picture> pictures{};
    std::span<const Word> words{};
    std::span<const TakeOver> takeOver{}; // a button each, in the section of the engine
    std::span<const Action> actions{};    // a button each, beside Bereken
    std::string_view source{};            // the literature the page's measures come from
    Compute compute{};
};

// The full key of a field of a group: "uitlaat1.timing", or "boring".
std::string fullKey(const Group& group, const Field& field);
std::string_view defaultText(const Group& group, const Field& field);
// A choice's key: "uitlaat1.gegeven", or "papier" in the group with the empty key.
std::string choiceKey(const Group& group, const Choice& choice);

} // namespace tolvana::form
