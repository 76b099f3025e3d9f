/*
 * Turns the texts of one time-area page into an answer. All texts are first read into numbers,
 * then the engine and each port group are taken from these and checked, and finally the figures
 * per kind, the blowdown, the swept volume and the compression are computed and formatted. A check
 * that fails stops the work by throwing, and the entry function at the end catches this and
 * returns a separate failed answer. Values are looked up by role and group number, where a group
 * number is a position in the groups table.
 */
#include "cylinder/time_area_click.h"

#include "decimal/engineering_text.h"
#include "arithmetic/extended.h"
#include "arithmetic/failure.h"
#include "decimal/field_value.h"
#include "pages/formulas.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace tolvana::timearea {
namespace {

// The geometry check that failed, thrown to the click's entry.
struct Problem {
    std::string_view field;
    Rule rule;
};

// Does not return, so code after a check may rely on the checked value, such as dereferencing an
// optional once its blank case is rejected.
[[noreturn]] void reject(std::string_view field, Rule rule) { throw Problem{field, rule}; }

// A text that is no number, with the field it stands in, so the page can
// point at that field.
struct Unreadable {
    std::string_view field;
    Failure failure;
};

// The numbers of the page after reading: nullopt for a blank field.
class Values {
  public:
    // Fills values_ in the order of fields(), so entry i of the one belongs to entry i of the
    // other and index() serves both. The first text that cannot be converted ends the reading.
    Values(const FieldTexts& texts, std::string_view separator)
    {
        for (const FieldEntry& entry : fields()) {
            const auto found = texts.find(entry.id);
            try {
                values_.push_back(readFieldValue(found == texts.end() ? std::string() : found->second, separator));
            } catch (const Failure& failure) {
                // Only a conversion failure can be put down to the field's text; another kind
                // passes on unchanged and is reported without a field.
                if (failure.kind() != FailureKind::Conversion)
                    throw;
                throw Unreadable{entry.id, failure};
            }
        }
    }
    std::optional<double> operator()(Role role, int group = kNoGroup) const { return values_[index(role, group)]; }
    static std::string_view id(Role role, int group = kNoGroup) { return fields()[index(role, group)].id; }

    // A field that must hold a number above 0.
    double positive(Role role, int group = kNoGroup) const
    {
        const auto v = (*this)(role, group);
        if (!v)
            reject(id(role, group), Rule::Missing);
        // Negated so that a NaN is refused too; a test for <= 0 would let it through.
        if (!(*v > 0))
            reject(id(role, group), Rule::NotPositive);
        return *v;
    }

  private:
    static std::size_t index(Role role, int group)
    {
        const auto all = fields();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].role == role && all[i].group == group)
                return i;
        // The fallback is the first entry, the bore's, so a role or group newly asked for needs
        // its row in the table first.
        return 0; // every role and group pair the click asks for is in the table
    }
    std::vector<std::optional<double>> values_;
};

bool chosen(const FieldTexts& texts, std::string_view choice, std::string_view option)
{
    const auto found = texts.find(choice);
    // An absent choice matches no option. That makes timing and true width the defaults, because
    // the callers ask only whether the other one of the pair was chosen.
    return found != texts.end() && found->second == option;
}

// Timing of a port from its edge with the timing pages' own formulas. At a
// dead centre rounding may put their arc cosine's argument a hair outside
// [-1, 1]; the edge was checked to lie within the stroke, so that is 0 or 360.
double timingFromEdge(const Engine& e, Kind kind, double H, double P)
{
    try {
        return store(kind == Kind::Intake ? intakeTimingFromHeight(H, P, e.deck, e.stroke, e.rod)
                                          : exhaustTimingFromHeight(H, e.deck, e.stroke, e.rod));
    } catch (const Failure&) {
        const double middle = e.deck + (kind == Kind::Intake ? P : 0) + e.stroke / 2;
        // With deck 0 and stroke 54 the middle is 27: an exhaust edge at 0 gives true == false, so
        // 360, and one at 54 gives 0. For an intake the outcome is reversed and the middle lies
        // lower by the piston length.
        return (H < middle) == (kind == Kind::Intake) ? 0 : 360;
    }
}

PortTexts write(const PortFigures& f, std::string_view sep)
{
    // The order must follow the members of PortTexts; all are strings, so a swap would still
    // compile.
    return {writeFixed(f.opens, 2, sep),           writeFixed(f.closes, 2, sep),
            writeFixed(f.duration, 2, sep),        writeFixed(f.milliseconds, 3, sep),
            writeSignificant(f.angleArea, 4, sep), writeSignificant(f.timeArea, 4, sep),
            writeSignificant(f.specific, 4, sep)};
}

void requireFinite(std::initializer_list<double> numbers)
{
    for (double x : numbers)
        if (!std::isfinite(x))
            raiseFault(FailureKind::Overflow);
}

void requireFinite(const PortFigures& f)
{
    requireFinite({f.opens, f.closes, f.duration, f.milliseconds, f.angleArea, f.timeArea, f.specific});
}

Engine readEngine(const Values& v)
{
    Engine e{};
    e.bore = v.positive(Role::Bore);
    e.stroke = v.positive(Role::Stroke);
    e.rod = v.positive(Role::Rod);
    // The crank radius is half the stroke and the rod must be longer for the crank to turn fully:
    // a stroke of 54 needs a rod above 27.
    if (!(e.rod > e.stroke / 2))
        reject(Values::id(Role::Rod), Rule::RodTooShort);
    e.deck = v(Role::Deck).value_or(0);
    e.rpm = v.positive(Role::Speed);
    return e;
}

// Reads one group, or returns nullopt for an optional group left blank.
std::optional<PortGroup> readGroup(const Values& v, const FieldTexts& texts, const Engine& e, int g,
                                   std::vector<Written>& written, std::string_view sep)
{
    const GroupEntry& entry = groups()[static_cast<std::size_t>(g)];
    const auto timing = v(Role::Timing, g), height = v(Role::Height, g);
    const auto width = v(Role::Width, g), mapWidth = v(Role::MapWidth, g);
    // Only these four fields decide whether a group was given. A lone count or radius in an
    // optional group is ignored, while a width alone makes the group count as given and then
    // requires a timing or height.
    if (!timing && !height && !width && !mapWidth && !entry.required)
        return std::nullopt;
    if (!timing && !height)
        reject(Values::id(Role::Timing, g), Rule::MissingTimingOrHeight);

    // The 1 is the window count, which a blank count field leaves as it is. The piston length
    // stays 0 for exhaust and transfer, so the sum for top below serves every kind.
    PortGroup group{entry.kind, 0, 0, 0, 1, {}};
    const bool intake = entry.kind == Kind::Intake;
    if (intake)
        group.pistonLength = v.positive(Role::PistonLength, g);
    const double top = e.deck + group.pistonLength; // edge level with the crown (skirt) at top dead centre
    // Timing is used unless a height is also present and was chosen. The other branch can
    // dereference height: it is reached either without a timing, where the check above demands a
    // height, or with both.
    if (timing && !(height && chosen(texts, entry.timingOrHeightChoice, kHeightGiven))) {
        if (!(*timing >= 0 && *timing <= 360))
            reject(Values::id(Role::Timing, g), Rule::TimingOutOfRange);
        group.timing = *timing;
        group.edge = store(intake ? intakeHeightFromTiming(*timing, group.pistonLength, e.deck, e.stroke, e.rod)
                                  : exhaustHeightFromTiming(*timing, e.deck, e.stroke, e.rod));
        // Only the text is rounded to two decimals; group.edge keeps its unrounded value for the
        // computation.
        written.push_back({Values::id(Role::Height, g), writeFixed(group.edge, 2, sep)});
    } else {
        // Both limits themselves are allowed. With deck 0.5 and stroke 54 an exhaust edge may lie
        // from 0.5 to 54.5; an intake with piston length 60 moves this to 60.5 to 114.5.
        if (*height < top)
            reject(Values::id(Role::Height, g), Rule::EdgeAboveTopDeadCentre);
        if (*height > top + e.stroke)
            reject(Values::id(Role::Height, g), Rule::EdgeBelowBottomDeadCentre);
        group.edge = *height;
        group.timing = timingFromEdge(e, entry.kind, *height, group.pistonLength);
        written.push_back({Values::id(Role::Timing, g), writeFixed(group.timing, 2, sep)});
    }

    if (const auto count = v(Role::Count, g)) {
        if (!(*count >= 1 && *count == std::floor(*count)))
            reject(Values::id(Role::Count, g), Rule::NotWholeNumber);
        group.count = *count;
    }

    if (!width && !mapWidth)
        reject(Values::id(Role::Width, g), Rule::MissingWidth);
    if (width && !(mapWidth && chosen(texts, entry.widthChoice, kMapWidthGiven))) {
        if (!(*width > 0))
            reject(Values::id(Role::Width, g), Rule::NotPositive);
        if (*width > e.bore)
            reject(Values::id(Role::Width, g), Rule::WiderThanBore);
        group.window.width = *width;
        written.push_back(
            {Values::id(Role::MapWidth, g), writeFixed(store(mapWidthFromTrueWidth(*width, e.bore)), 2, sep)});
    } else {
        if (!(*mapWidth > 0))
            reject(Values::id(Role::MapWidth, g), Rule::NotPositive);
        // Half the circumference is the map width of a chord as wide as the bore, so this is the
        // true width's limit in map terms: about 84.82 for a bore of 54.
        if (*mapWidth > std::numbers::pi / 2 * e.bore)
            reject(Values::id(Role::MapWidth, g), Rule::MapWiderThanHalfBore);
        group.window.width = store(trueWidthFromMapWidth(*mapWidth, e.bore));
        written.push_back({Values::id(Role::Width, g), writeFixed(group.window.width, 2, sep)});
    }

    if (const auto windowHeight = v(Role::WindowHeight, g)) {
        if (!(*windowHeight > 0))
            reject(Values::id(Role::WindowHeight, g), Rule::NotPositive);
        group.window.height = *windowHeight;
    }
    // Must follow the width and window height, whose halves bound the radius. At width 40 and
    // window height 25 a radius of 12.5 passes and 13 is refused.
    if (const auto radius = v(Role::Radius, g)) {
        if (!(*radius >= 0))
            reject(Values::id(Role::Radius, g), Rule::Negative);
        if (*radius > group.window.width / 2)
            reject(Values::id(Role::Radius, g), Rule::RadiusOverHalfWidth);
        if (*radius > group.window.height / 2)
            reject(Values::id(Role::Radius, g), Rule::RadiusOverHalfWindow);
        group.window.radius = *radius;
    }
    return group;
}

Answer run(const FieldTexts& texts, std::string_view sep)
{
    // Reading everything first means that an unreadable text, even in the clearance, is reported
    // before a blank bore.
    const Values v(texts, sep);
    Answer answer{Answer::Outcome::Computed, {}, {}, Rule::Missing, {}, {}, {}, 0, {}, {}};
    const Engine e = readEngine(v);

    std::vector<PortGroup> ports;
    std::vector<int> pageGroup; // of each port read
    // Skipped groups make positions in ports differ from group numbers. With groups 0, 2 and 5
    // given, pageGroup is {0, 2, 5} and port 1 belongs to group 2.
    for (int g = 0; g < static_cast<int>(groups().size()); ++g)
        if (const auto group = readGroup(v, texts, e, g, answer.written, sep)) {
            ports.push_back(*group);
            pageGroup.push_back(g);
        }

    std::optional<double> clearance = v(Role::Clearance);
    if (clearance && !(*clearance > 0))
        reject(Values::id(Role::Clearance), Rule::NotPositive);

    for (Kind kind : {Kind::Exhaust, Kind::Transfer, Kind::Intake}) {
        const KindFigures figures = kindFigures(e, kind, ports);
        if (figures.groups.empty())
            continue;
        KindAnswer k{kind, {kNoGroup, figures.total, write(figures.total, sep)}, {}, areaCurve(e, kind, ports)};
        requireFinite(figures.total);
        std::size_t i = 0; // kindFigures keeps the ports' order
        // p runs over all ports while i advances only on those of this kind, which pairs each
        // figure with its page group.
        for (std::size_t p = 0; p < ports.size(); ++p) {
            if (ports[p].kind != kind)
                continue;
            requireFinite(figures.groups[i]);
            k.groups.push_back({pageGroup[p], figures.groups[i], write(figures.groups[i], sep)});
            ++i;
        }
        answer.kinds.push_back(std::move(k));
    }

    const Blowdown b = blowdown(e, ports);
    answer.blowdown.figures = b;
    // The figures are stored either way, so a reader must test transfersFirst before using them;
    // the five texts then stay empty.
    if (!b.transfersFirst) {
        requireFinite({b.degrees, b.milliseconds, b.angleArea, b.timeArea, b.specific});
        answer.blowdown.degrees = writeFixed(b.degrees, 2, sep);
        answer.blowdown.milliseconds = writeFixed(b.milliseconds, 3, sep);
        answer.blowdown.angleArea = writeSignificant(b.angleArea, 4, sep);
        answer.blowdown.timeArea = writeSignificant(b.timeArea, 4, sep);
        answer.blowdown.specific = writeSignificant(b.specific, 4, sep);
    }
    answer.sweptVolume = sweptVolume(e);
    requireFinite({answer.sweptVolume});
    answer.sweptVolumeText = writeSignificant(answer.sweptVolume, 4, sep);
    if (clearance) {
        const Compression c = compression(e, ports, *clearance);
        requireFinite({c.geometric, c.trapped});
        answer.compression = {true, c, writeSignificant(c.geometric, 4, sep), writeSignificant(c.trapped, 4, sep)};
    }
    return answer;
}

} // namespace

Answer clickTimeArea(const FieldTexts& texts, std::string_view separator)
{
    // Rounding to nearest at the full extended precision, whatever the host
    // set; restored on the way out.
    const ExtendedEnvironment environment;
    // Built apart from run's answer, whose written list may already hold entries when a later
    // check throws and is dropped with it. The field views set below point at ids in the static
    // field table, so they stay valid after the return.
    Answer failed{Answer::Outcome::Invalid, {}, {}, Rule::Missing, {}, {}, {}, 0, {}, {}};
    try {
        return run(texts, separator);
    } catch (const Problem& problem) {
        failed.field = problem.field;
        failed.rule = problem.rule;
    } catch (const Unreadable& unreadable) {
        failed.outcome = Answer::Outcome::Conversion;
        failed.message = unreadable.failure.message();
        failed.field = unreadable.field;
    } catch (const Failure& failure) {
        failed.outcome =
            failure.kind() == FailureKind::Conversion ? Answer::Outcome::Conversion : Answer::Outcome::Fault;
        failed.message = failure.message();
    }
    return failed;
}

} // namespace tolvana::timearea
