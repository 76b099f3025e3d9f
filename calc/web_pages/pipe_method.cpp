#include "web_pages/pipe_method.h"

#include "cylinder/time_area.h"
#include "pages/formulas.h"
#include "pipe/exhaust_pipe.h"
#include "pipe/pipe_design.h"
#include "web_pages/engine_fields.h"
#include "web_pages/pipe_page.h"

#include <cmath>
#include <limits>
#include <string>

namespace tolvana::pipe {
namespace {

using form::refuse;
using form::Said;

// The whole exhaust window's open area, mm^2, as the time-area page has it
// at the dead centre (every window of the main exhaust open as far as the
// piston uncovers it): the port's area a design starts from.
double portArea(const form::Inputs& in)
{
    const timearea::Engine e = timearea::readEngine(in);
    const double timing = in.number(key::kExhaustTiming);
    const auto field = [](std::string_view name) { return timearea::portField("uitlaat1", name); };
    const auto width = in[field(timearea::key::kWidth)];
    if (!width)
        refuse(field(timearea::key::kWidth), "noExhaustWindow");
    if (*width > e.bore)
        refuse(field(timearea::key::kWidth), timearea::kWiderThanBoreRule);
    timearea::PortGroup g{timearea::Kind::Exhaust, 0, timing, 0, in[field(timearea::key::kCount)].value_or(1), {}};
    g.window.width = *width;
    if (const auto height = in[field(timearea::key::kWindowHeight)])
        g.window.height = *height;
    if (const auto radius = in[field(timearea::key::kRadius)]) {
        if (*radius > g.window.width / 2 || *radius > g.window.height / 2)
            refuse(field(timearea::key::kRadius), "radiusTooLarge");
        g.window.radius = *radius;
    }
    g.edge = store(exhaustHeightFromTiming(timing, e.deck, e.stroke, e.rod));
    const double area = timearea::groupArea(e, g, 180);
    if (!(area > 0))
        refuse(field(timearea::key::kWidth), "noExhaustWindow");
    return area;
}

EngineClass chosenClass(const form::Inputs& in)
{
    const std::string_view c = in.chosen(pipeField(key::kClass));
    return c == key::kMotocross ? EngineClass::Motocross : c == key::kRacer ? EngineClass::Racer : EngineClass::Enduro;
}

double portLength(const form::Inputs& in) { return in[pipeField(key::kPortLength)].value_or(0); }

// The design by the chosen method; refused at the field that stops it.
Design design(const form::Inputs& in, double area)
{
    const double duration = in.number(key::kExhaustTiming), rpm = in.number(key::kSpeed);
    DesignFault fault{};
    Design d{};
    if (chosenMethod(in) == Method::Jennings) {
        d = jennings({.duration = duration,
                      .rpm = rpm,
                      .waveSpeed = in.number(pipeField(key::kWaveSpeed)),
                      .portArea = area,
                      .diffuserHalf = in.number(pipeField(key::kDiffuserHalf)),
                      .baffleHalf = in.number(pipeField(key::kBaffleHalf)),
                      .portLength = portLength(in)},
                     fault);
        if (fault == DesignFault::NoBelly)
            refuse(pipeField(key::kDiffuserHalf), "noBelly", {Said{"tuned", d.tunedLength, form::fixed(1)}});
    } else {
        d = blair({.duration = duration,
                   .rpm = rpm,
                   .temperature = blairClass(chosenClass(in)).temperature,
                   .portArea = area,
                   .engineClass = chosenClass(in),
                   .stages = in.chosen(pipeField(key::kStages)) == key::kThreeStages ? 3 : 2,
                   .portLength = portLength(in)},
                  fault);
    }
    if (fault == DesignFault::PortLongerThanHeader)
        refuse(pipeField(key::kPortLength), "portLongerThanHeader");
    return d;
}

} // namespace

Method chosenMethod(const form::Inputs& in)
{
    return in.chosen(pipeField(key::kMethod)) == key::kJennings ? Method::Jennings : Method::Blair;
}

Extended methodTunedLength(const form::Inputs& in)
{
    const double duration = in.number(key::kExhaustTiming), rpm = in.number(key::kSpeed);
    if (chosenMethod(in) == Method::Jennings) {
        const double speed = in.number(pipeField(key::kWaveSpeed));
        return divide((Extended{speed} * duration) * 250, Extended{rpm} * 3);
    }
    return tunedLength(duration, rpm, in.number(pipeField(key::kGasTemperature)));
}

void designPipe(const form::Inputs& in, form::Outputs& out)
{
    const Design d = design(in, portArea(in));
    // The design's diameters are inside ones; typed as outside ones they
    // are two sheet thicknesses more.
    const bool outside = in.chosen(pipeField(key::kSide)) == key::kOutside;
    const double sheets = outside ? 2 * in[pipeField(key::kThickness)].value_or(0) : 0;
    for (int row = 0; row < key::kSections; ++row) {
        const auto field = [&](std::string_view name) { return sectionField(row, name); };
        if (row < static_cast<int>(d.sections.size())) {
            const DesignedSection& s = d.sections[static_cast<std::size_t>(row)];
            out.writeText(field(key::kName), std::string(out.word(s.role)));
            out.write(field(key::kInlet), store(Extended{s.inlet} + sheets));
            out.write(field(key::kOutlet), store(Extended{s.outlet} + sheets));
            out.write(field(key::kLength), s.length);
        } else {
            for (const std::string_view name : {key::kName, key::kInlet, key::kOutlet, key::kLength})
                out.writeText(field(name), "");
        }
    }
    if (chosenMethod(in) == Method::Blair)
        out.write(pipeField(key::kGasTemperature), blairClass(chosenClass(in)).temperature);
}

void designFigures(const form::Inputs& in, form::Outputs& out)
{
    if (!in[timearea::portField("uitlaat1", timearea::key::kWidth)])
        return;
    const double area = portArea(in);
    out.line("ontwerp", "portArea", area);
    out.line("ontwerp", "portDiameter", store(equalAreaDiameter(area)));
    if (chosenMethod(in) != Method::Jennings)
        return;
    const Design d = design(in, area);
    const std::pair<std::string_view, double> lines[] = {{"d2", d.d2}, {"d3", d.d3}, {"l1", d.l1},
                                                         {"l2", d.l2}, {"l3", d.l3}, {"l4", d.l4},
                                                         {"l5", d.l5}, {"l6", d.l6}, {"l7", d.l7}};
    for (const auto& [line, value] : lines)
        out.line("ontwerp", line, value);
}

std::optional<int> solvedRow(const form::Inputs& in)
{
    const std::string_view chosen = in.chosen(pipeField(key::kSolveSection));
    for (int row = 0; row < key::kSections; ++row)
        if (chosen == sectionGroup(row))
            return row;
    return std::nullopt;
}

double solveRow(const form::Inputs& in, std::span<const TypedSection> sections, int row, double target)
{
    const auto length = lengthForEnd(chosenMethod(in), sections, row, target);
    if (!length)
        refuse(sectionField(row, key::kLength), "noLengthForTuned", {Said{"tuned", target, form::fixed(1)}});
    return *length;
}

} // namespace tolvana::pipe
