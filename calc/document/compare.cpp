#include "document/compare.h"

#include "arithmetic/wide_int.h"
#include "decimal/decimal_text.h"
#include "decimal/engineering_text.h"
#include "decimal/exact_decimal.h"
#include "document/quantities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tolvana::form {
namespace {

using json::Json;
using std::uint64_t;

// An exact difference as a difference is signed: "+0,05", "-1,20", "0,00".
std::string signedText(const ExactDecimal& d, int decimals, std::string_view separator)
{
    const std::string text = writeExactFixed(d, decimals, separator);
    return d.negative || isZero(d) ? text : "+" + text;
}

std::string signedWritten(double value, std::string text)
{
    if (!text.empty() && text.front() == '-')
        return text;
    return value > 0 ? "+" + text : text;
}

// Without exact digits (a text past 19 of them): the doubles, in extended
// precision, each written once.
Difference approximately(std::string_view a, std::string_view b, Written written, int decimals,
                         std::string_view separator)
{
    const long double x = readDecimalText(a, separator).value, y = readDecimalText(b, separator).value;
    const double d = static_cast<double>(y - x);
    Difference out;
    out.difference = signedWritten(d, decimals >= 0 ? writeFixed(d, decimals, separator)
                                                    : writeSignificant(d, written.digits, separator));
    if (x == 0 && y != 0) {
        out.size = std::numeric_limits<double>::infinity();
        return out;
    }
    const double p = x == 0 ? 0.0 : static_cast<double>((y - x) / std::fabs(x) * 100);
    out.percent = signedWritten(p, writeFixed(p, 1, separator));
    out.size = std::fabs(p);
    out.none = d == 0;
    return out;
}

} // namespace

std::optional<Difference> difference(std::string_view a, std::string_view b, Written written,
                                     std::string_view separator)
{
    const auto x = readExactDecimal(a, separator), y = readExactDecimal(b, separator);
    if (!x || !y) {
        if (readDecimalText(a, separator).status != DecimalValue::Status::Number ||
            readDecimalText(b, separator).status != DecimalValue::Status::Number)
            return std::nullopt;
        return approximately(a, b, written, written.style == Written::Style::Fixed ? written.digits : -1, separator);
    }
    // The difference's decimals: the line's, or a significant line's texts'.
    const bool scientific = x->scientific || y->scientific;
    const int exponent = std::min(x->exponent, y->exponent);
    const int decimals = written.style == Written::Style::Fixed ? written.digits : scientific ? -1 : -exponent;
    // b - a at the finer exponent of the two, and a there.
    const auto d = subtract(*y, *x);
    const auto ax = digitsAt(*x, exponent);
    if (!d || !ax)
        return approximately(a, b, written, decimals, separator);
    const uint64_t magnitude = d->digits;
    const bool negative = d->negative;

    Difference out;
    out.none = magnitude == 0;
    if (decimals >= 0 && decimals == -exponent) {
        out.difference = signedText(*d, decimals, separator);
    } else {
        const double v = static_cast<double>((negative ? -1.0L : 1.0L) * static_cast<long double>(magnitude) *
                                             std::pow(10.0L, exponent));
        out.difference = signedWritten(v, decimals >= 0 ? writeFixed(v, decimals, separator)
                                                        : writeSignificant(v, written.digits, separator));
    }

    if (*ax == 0) {
        if (magnitude != 0) {
            out.size = std::numeric_limits<double>::infinity();
            return out;
        }
        out.percent = "0" + std::string(separator) + "0";
        out.size = 0;
        return out;
    }
    // Tenths of a per cent: 1000 (b - a) / |a|, rounded to nearest, ties to even.
    const wide::U128 n = wide::multiply(magnitude, 1000);
    if (n.high >= *ax)
        return approximately(a, b, written, decimals, separator);
    const uint64_t tenths = roundedQuotient(n, *ax);
    out.percent = signedText({.negative = negative, .digits = tenths, .exponent = -1}, 1, separator);
    out.size = static_cast<double>(tenths) / 10;
    return out;
}

Texts withDefaults(const Page& page, Texts texts, std::string_view separator)
{
    for (const Group& group : page.groups)
        for (const Field& field : group.fields) {
            const std::string key = fullKey(group, field);
            if (texts.count(key))
                continue;
            std::string text(defaultText(group, field));
            if (field.textLength == 0)
                for (auto at = text.find(','); at != std::string::npos; at = text.find(',', at + separator.size()))
                    text.replace(at, 1, separator);
            texts[key] = text;
        }
    return texts;
}

namespace {

struct Row {
    Json json;
    bool differs;
    double size;
};

// The element of `parent`'s array `list` whose `field` is `value`, or null.
const Json* elementWith(const Json& parent, const char* list, const char* field, std::string_view value)
{
    const Json& items = *parent.find(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].find(field)->string() == value)
            return &items[i];
    return nullptr;
}

const Json* blockOf(const Json& answer, std::string_view key) { return elementWith(answer, "blocks", "key", key); }
const Json* lineOf(const Json& block, std::string_view key) { return elementWith(block, "lines", "key", key); }
// The row labelled `label`, or the `occurrence`-th of several (two pipe
// sections given one name are two rows, each compared with its namesake).
const Json* rowOf(const Json& block, std::string_view label, int occurrence)
{
    const Json& rows = *block.find("rows");
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].find("label")->string() == label && occurrence-- == 0)
            return &rows[i];
    return nullptr;
}

const Line* describedLine(const Page& page, std::string_view block, std::string_view line)
{
    for (const Block& b : page.blocks)
        if (b.key == block) {
            for (const Line& l : b.lines)
                if (l.key == line)
                    return &l;
            if (b.givenColumns) // a column the function gave: its cell's text is the first figure
                return &b.lines.front();
        }
    return nullptr;
}

// Every written result of an answer: block, row label, tag, line and text,
// in the answer's order.
struct Result {
    std::string block, caption, row, tag, line, text;
    std::string column = {}; // the caption of a column the function gave
    int occurrence = 0;      // of the rows before it, how many have its label
    std::string figure = {}; // in a column the function gave: which of its cell's figures
};

std::vector<Result> resultsOf(const Json& answer)
{
    std::vector<Result> all;
    const Json& blocks = *answer.find("blocks");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Json& block = blocks[i];
        const std::string key = block.find("key")->string(), caption = block.find("caption")->string();
        const Json& lines = *block.find("lines");
        for (std::size_t l = 0; l < lines.size(); ++l)
            all.push_back({key, caption, "", "", lines[l].find("key")->string(), lines[l].find("text")->string()});
        const Json& rows = *block.find("rows");
        const Json* columns = block.find("columns");
        for (std::size_t r = 0; r < rows.size() && columns; ++r) {
            const Json& texts = *rows[r].find("texts");
            const std::string label = rows[r].find("label")->string();
            int occurrence = 0;
            for (std::size_t before = 0; before < r; ++before)
                occurrence += rows[before].find("label")->string() == label;
            const Json* given = rows[r].find("figures");
            for (std::size_t c = 0; c < columns->size(); ++c) {
                const std::string column = (*columns)[c].find("key")->string();
                const std::string tag = rows[r].find("tag")->string();
                if (!given) {
                    if (const Json* text = texts.find(column))
                        all.push_back({key, caption, label, tag, column, text->string(), {}, occurrence});
                    continue;
                }
                // A cell of a column the function gave holds several figures: each is compared.
                const Json* cell = given->find(column);
                const Json& figures = *block.find("figures");
                for (std::size_t f = 0; cell && f < figures.size(); ++f) {
                    const std::string figure = figures[f].find("key")->string();
                    if (const Json* text = cell->find(figure))
                        all.push_back({key, caption, label, tag, column, text->string(),
                                       (*columns)[c].find("caption")->string(), occurrence, figure});
                }
            }
        }
    }
    return all;
}

const Json* textIn(const Json& answer, const Result& r)
{
    const Json* block = blockOf(answer, r.block);
    if (!block)
        return nullptr;
    if (r.row.empty()) {
        const Json* line = lineOf(*block, r.line);
        return line ? line->find("text") : nullptr;
    }
    const Json* row = rowOf(*block, r.row, r.occurrence);
    if (!row)
        return nullptr;
    if (r.figure.empty())
        return row->find("texts")->find(r.line);
    const Json* cell = row->find("figures") ? row->find("figures")->find(r.line) : nullptr;
    return cell ? cell->find(r.figure) : nullptr;
}

Json described(const Page& page, const Result& r)
{
    const Line* line = describedLine(page, r.block, r.figure.empty() ? r.line : r.figure);
    Json j = Json::object();
    j.set("block", r.caption).set("tag", r.tag);
    j.set("row", r.occurrence ? r.row + " (" + std::to_string(r.occurrence + 1) + ")" : r.row);
    std::string caption(line ? line->caption : std::string_view());
    if (!r.column.empty())
        caption += " (" + r.column + ")";
    j.set("caption", caption).set("unit", line ? line->unit : std::string_view());
    j.set("help", line ? line->help : std::string_view());
    return j;
}

Json outcome(const Json& answer)
{
    Json j = Json::object();
    j.set("outcome", *answer.find("outcome"))
        .set("message", *answer.find("message"))
        .set("field", *answer.find("field"));
    return j;
}

bool pair(const Json& picture, std::string_view key, double& low, double& high)
{
    const Json* range = picture.find(key);
    if (!range || !range->isArray() || range->size() != 2 || !(*range)[0].isNumber() || !(*range)[1].isNumber())
        return false;
    low = (*range)[0].number();
    high = (*range)[1].number();
    return true;
}

// Both pictures on the same axes: every range "<name>s" both have, widened to
// hold both, with the ticks of the wider.
void shareAxes(Json& a, Json& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string ticks = a.key(i);
        if (ticks.size() <= 5 || ticks.compare(ticks.size() - 5, 5, "Ticks") != 0)
            continue;
        const std::string range = ticks.substr(0, ticks.size() - 5) + "s";
        double aLow, aHigh, bLow, bHigh;
        if (!pair(a, range, aLow, aHigh) || !pair(b, range, bLow, bHigh) || !b.find(ticks))
            continue;
        const Json wider = bHigh - bLow > aHigh - aLow ? *b.find(ticks) : *a.find(ticks);
        const Json both = Json::array().push(std::min(aLow, bLow)).push(std::max(aHigh, bHigh));
        for (Json* p : {&a, &b})
            p->set(range, both).set(ticks, wider);
    }
}

} // namespace

Json compare(const Page& page, std::span<const Message> common, const Texts& a, const Texts& b,
             std::string_view separator)
{
    Json answerA = click(page, common, withDefaults(page, a, separator), separator);
    Json answerB = click(page, common, withDefaults(page, b, separator), separator);

    std::vector<Row> rows;
    Json only = Json::array();
    const std::vector<Result> resultsA = resultsOf(answerA), resultsB = resultsOf(answerB);
    for (const Result& r : resultsA) {
        const Json* other = textIn(answerB, r);
        if (!other) {
            only.push(described(page, r).set("engine", "a").set("text", r.text));
            continue;
        }
        const Line* line = describedLine(page, r.block, r.figure.empty() ? r.line : r.figure);
        auto d = difference(r.text, other->string(), line ? line->written : Written{}, separator);
        const bool fromDeadCentre = line && line->fromDeadCentre;
        if (d && fromDeadCentre) {
            d->percent.clear();
            d->size = 0;
        }
        Json row = described(page, r);
        row.set("a", r.text).set("b", *other);
        row.set("difference", d ? d->difference : std::string());
        row.set("percent", d ? d->percent : std::string());
        row.set("fromDeadCentre", fromDeadCentre);
        rows.push_back({std::move(row), d ? !d->none : r.text != other->string(), d ? d->size : -1.0});
    }
    for (const Result& r : resultsB)
        if (!textIn(answerA, r))
            only.push(described(page, r).set("engine", "b").set("text", r.text));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& x, const Row& y) { return x.differs != y.differs ? x.differs : x.size > y.size; });
    Json sorted = Json::array();
    for (Row& row : rows)
        sorted.push(std::move(row.json));

    Json pictures = Json::array();
    for (const Picture& p : page.pictures) {
        Json* pa = answerA.find("pictures")->find(p.key);
        Json* pb = answerB.find("pictures")->find(p.key);
        if (!pa || !pb)
            continue;
        // The answers' texts have all been read; their pictures are taken over, not copied.
        Json x = std::move(*pa), y = std::move(*pb);
        shareAxes(x, y);
        pictures.push(Json::object()
                          .set("key", p.key)
                          .set("module", p.module)
                          .set("title", p.title)
                          .set("a", std::move(x))
                          .set("b", std::move(y)));
    }

    Json out = Json::object();
    out.set("key", page.key).set("title", page.title);
    out.set("a", outcome(answerA)).set("b", outcome(answerB));
    out.set("rows", std::move(sorted)).set("only", std::move(only)).set("pictures", std::move(pictures));
    return out;
}

Json compareEngines(std::span<const Page* const> pages, std::span<const Message> common, const Json& a, const Json& b,
                    std::string_view separator)
{
    static const Json none = Json::object();
    const auto quantities = [](const Json& engine) -> const Json& {
        const Json* q = engine.isObject() ? engine.find("quantities") : nullptr;
        return q ? *q : none;
    };
    Json compared = Json::array();
    for (const Page* page : pages)
        compared.push(compare(*page, common, textsOf(*page, quantities(a)), textsOf(*page, quantities(b)), separator));
    return Json::object().set("pages", std::move(compared));
}

} // namespace tolvana::form
