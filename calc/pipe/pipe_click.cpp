#include "pipe/pipe_click.h"

#include "arithmetic/extended.h"
#include "decimal/field_value.h"
#include "decimal/engineering_text.h"
#include "arithmetic/failure.h"

#include <optional>

namespace tolvana::pipe {
namespace {

// Ends the click at the first broken rule; caught in click() alone.
struct RejectedInput {
    Rejected rejected;
};

[[noreturn]] void reject(Rejection reason, Place place, std::string text = {})
{
    throw RejectedInput{{reason, place, std::move(text)}};
}

Place field(Field f) { return {-1, f, Column::Name}; }
Place cell(std::size_t row, Column c) { return {static_cast<int>(row), Field::Duration, c}; }

// A field's value, or the rejection that names it: a text that is no number,
// or a number past the doubles.
std::optional<double> read(const std::string& text, std::string_view separator, Place place)
{
    try {
        return readFieldValue(text, separator);
    } catch (const Failure& failure) {
        if (failure.kind() == FailureKind::Conversion)
            reject(Rejection::NotANumber, place, text);
        reject(Rejection::TooLarge, place);
    }
}


double required(const std::optional<double>& value, Place place)
{
    if (!value)
        reject(Rejection::Blank, place);
    return *value;
}

double positive(const std::optional<double>& value, Place place)
{
    const double v = required(value, place);
    if (!(v > 0))
        reject(Rejection::NotPositive, place);
    return v;
}

double notNegative(const std::optional<double>& value, Place place)
{
    const double v = value.value_or(0);
    if (v < 0)
        reject(Rejection::Negative, place);
    return v;
}

struct ReadRow {
    std::size_t row;
    std::optional<double> inlet, outlet, length;
};

// Which typed measure makes a pattern too large for the sheets: across, it
// is as wide as the rolled edge of the wider end (pi times the larger
// diameter) allows; down, as long as its slant. The side that needs the
// more windows names its field.
Column widening(const FlatPattern& p, const Tiling& t)
{
    constexpr double kPiDouble = 3.141592653589793;
    const double across = kPiDouble * p.largeDiameter / t.drawWidth;
    const double down = p.slant / t.drawHeight;
    if (down > across)
        return Column::Length;
    return p.converging || p.cylinder ? Column::Inlet : Column::Outlet;
}

bool isSection(const SectionTexts& row) { return !row.inlet.empty() || !row.outlet.empty() || !row.length.empty(); }

void writeSection(SectionResult& s, std::string_view separator)
{
    const FlatPattern& p = s.pattern;
    s.startText = writeFixed(s.start, 1, separator);
    s.inletText = writeFixed(s.inlet, 2, separator);
    s.outletText = writeFixed(s.outlet, 2, separator);
    s.lengthText = writeFixed(p.axialLength, 2, separator);
    s.boxText = writeFixed(p.boxWidth, 2, separator) + " x " + writeFixed(p.boxHeight, 2, separator);
    if (p.cylinder) {
        s.rolledWidthText = writeFixed(p.rolledWidth, 2, separator);
        return;
    }
    s.slantText = writeFixed(p.slant, 2, separator);
    s.innerRadiusText = writeFixed(p.innerRadius, 2, separator);
    s.outerRadiusText = writeFixed(p.outerRadius, 2, separator);
    s.angleText = writeFixed(p.sectorDegrees, 2, separator);
    s.chordText = writeFixed(p.outerChord, 2, separator);
}

PipeResult run(const PipeTexts& texts, std::string_view separator)
{
    // Every text converted first, in reading order.
    std::array<std::optional<double>, kFieldCount> values;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        values[i] = read(texts.fields[i], separator, field(static_cast<Field>(i)));
    std::vector<ReadRow> rows;
    for (std::size_t row = 0; row < texts.sections.size(); ++row) {
        const SectionTexts& t = texts.sections[row];
        ReadRow r{row, read(t.inlet, separator, cell(row, Column::Inlet)),
                  read(t.outlet, separator, cell(row, Column::Outlet)),
                  read(t.length, separator, cell(row, Column::Length))};
        if (isSection(t))
            rows.push_back(r);
    }

    auto value = [&](Field f) -> const std::optional<double>& { return values[static_cast<std::size_t>(f)]; };
    const double duration = positive(value(Field::Duration), field(Field::Duration));
    if (duration > 360)
        reject(Rejection::OverFullTurn, field(Field::Duration));
    const double speed = positive(value(Field::Speed), field(Field::Speed));
    const double temperature = required(value(Field::Temperature), field(Field::Temperature));
    if (!(temperature > -kCelsiusZero))
        reject(Rejection::BelowAbsoluteZero, field(Field::Temperature));
    const double portLength = notNegative(value(Field::PortLength), field(Field::PortLength));
    const double thickness = notNegative(value(Field::Thickness), field(Field::Thickness));
    const double seam = notNegative(value(Field::SeamAllowance), field(Field::SeamAllowance));

    PipeResult result{};
    result.outcome = Outcome::Computed;
    result.speedOfSound = store(speedOfSound(temperature));
    const Extended tuned = tunedLength(duration, speed, temperature);
    result.tunedFromPiston = store(tuned);
    if (!(portLength < result.tunedFromPiston))
        reject(Rejection::PortLongerThanTuned, field(Field::PortLength));
    result.tunedFromFlange = store(tuned - portLength);

    if (texts.sections.size() > kMaxSections)
        reject(Rejection::TooManySections, cell(kMaxSections, Column::Name));
    const Paper paper = texts.paper == PaperChoice::Letter ? kLetter : kA4;
    Extended total = 0;
    Extended baffleStart = 0;
    for (const ReadRow& r : rows) {
        const double typedInlet = positive(r.inlet, cell(r.row, Column::Inlet));
        const double typedOutlet = positive(r.outlet, cell(r.row, Column::Outlet));
        const double length = positive(r.length, cell(r.row, Column::Length));
        const bool outside = texts.side == DiameterSide::Outside;
        const double leastDiameter = outside ? kOutsideThicknesses * thickness : thickness;
        const Rejection tooNarrow =
            outside ? Rejection::OutsideNotOverThreeThickness : Rejection::InsideNotOverThickness;
        if (!(typedInlet > leastDiameter))
            reject(tooNarrow, cell(r.row, Column::Inlet));
        if (!(typedOutlet > leastDiameter))
            reject(tooNarrow, cell(r.row, Column::Outlet));
        SectionResult s{};
        s.row = r.row;
        s.name = texts.sections[r.row].name;
        s.start = store(total);
        s.inlet = store(midThicknessDiameter(typedInlet, texts.side, thickness));
        s.outlet = store(midThicknessDiameter(typedOutlet, texts.side, thickness));
        s.pattern = flatPattern(s.inlet, s.outlet, length, seam);
        if (!s.pattern.cylinder && !(s.pattern.outerRadius <= kMaxPatternRadius))
            reject(Rejection::AlmostCylinder, cell(r.row, Column::Outlet));
        s.tiling = tile(s.pattern, paper);
        if (s.tiling.sheets.empty())
            reject(Rejection::TooManySheets, cell(r.row, widening(s.pattern, s.tiling)));
        writeSection(s, separator);
        if (!result.hasBaffle && s.pattern.converging) {
            result.hasBaffle = true;
            baffleStart = total;
        }
        result.sections.push_back(std::move(s));
        total = total + length;
    }
    result.totalLength = store(total);

    result.speedOfSoundText = writeFixed(result.speedOfSound, 1, separator);
    result.tunedFromPistonText = writeFixed(result.tunedFromPiston, 1, separator);
    result.tunedFromFlangeText = writeFixed(result.tunedFromFlange, 1, separator);
    result.totalLengthText = writeFixed(result.totalLength, 1, separator);
    result.differenceText = writeFixed(store(total - result.tunedFromFlange), 1, separator);
    if (result.hasBaffle) {
        result.baffleStart = store(baffleStart);
        result.baffleStartText = writeFixed(result.baffleStart, 1, separator);
        result.baffleDifferenceText = writeFixed(store(baffleStart - result.tunedFromFlange), 1, separator);
    }
    return result;
}

} // namespace

PipeResult click(const PipeTexts& texts, std::string_view separator)
{
    // Rounding to nearest at the full extended precision, whatever the host
    // set; restored on the way out.
    const ExtendedEnvironment environment;
    try {
        return run(texts, separator);
    } catch (const RejectedInput& rejected) {
        PipeResult result{};
        result.outcome = Outcome::Rejected;
        result.rejected = rejected.rejected;
        return result;
    } catch (const Failure& failure) {
        PipeResult result{};
        result.outcome =
            failure.kind() == FailureKind::Conversion ? Outcome::ConversionError : Outcome::FloatingPointFault;
        result.message = failure.message();
        result.fault = failure.kind();
        return result;
    }
}

} // namespace tolvana::pipe
