#include "cylinder/head_page.h"

#include "cylinder/head.h"
#include "form/axis.h"

#include <algorithm>
#include <string>

namespace tolvana::head {
namespace {

std::string_view fieldOf(Input input)
{
    switch (input) {
    case Input::Bore:
        return key::kBore;
    case Input::Stroke:
        return key::kStroke;
    case Input::Rod:
        return key::kRod;
    case Input::Speed:
        return key::kSpeed;
    case Input::ExhaustTiming:
        return key::kExhaustTiming;
    case Input::Clearance:
        return key::kClearance;
    case Input::BowlDiameter:
        return key::kBowl;
    case Input::BandWidth:
        return key::kBand;
    case Input::ChamberVolume:
        return key::kChamber;
    case Input::CrankcaseVolume:
        return key::kCrankcase;
    case Input::TargetGeometric:
        return key::kTargetGeometric;
    case Input::TargetTrapped:
        return key::kTargetTrapped;
    case Input::TargetClearance:
        return key::kTargetClearance;
    case Input::TargetPrimary:
        return key::kTargetPrimary;
    }
    return {};
}

// The rule's key among the page's messages.
std::string_view ruleKey(Rule rule)
{
    switch (rule) {
    case Rule::BoreNotPositive:
    case Rule::StrokeNotPositive:
    case Rule::SpeedNotPositive:
    case Rule::ClearanceNotPositive:
    case Rule::BowlNotPositive:
    case Rule::BandWidthNotPositive:
    case Rule::CrankcaseNotPositive:
    case Rule::TargetClearanceNotPositive:
        return "notPositive";
    case Rule::RodNotOverHalfStroke:
        return "rodTooShort";
    case Rule::ExhaustTimingOutOfRange:
        return "timingOutOfRange";
    case Rule::ClearanceOverStroke:
    case Rule::TargetClearanceOverStroke:
        return "clearanceOverStroke";
    case Rule::BowlNotUnderBore:
        return "bowlNotUnderBore";
    case Rule::BandWidthNotUnderHalfBore:
        return "bandNotUnderHalfBore";
    case Rule::ChamberNotOverBand:
        return "chamberNotOverBand";
    case Rule::TargetGeometricNotOverOne:
    case Rule::TargetTrappedNotOverOne:
    case Rule::TargetPrimaryNotOverOne:
        return "ratioNotOverOne";
    }
    return {};
}

Inputs read(const form::Inputs& in)
{
    Inputs h{};
    h.engine = {in.number(key::kBore), in.number(key::kStroke), in.number(key::kRod), in[key::kDeck].value_or(0),
                in.number(key::kSpeed)};
    h.exhaustTiming = in.number(key::kExhaustTiming);
    h.clearance = in.number(key::kClearance);
    // When only one of the pair holds a text, that one is read; when both
    // do, the choice says which.
    const auto bowl = in[key::kBowl], band = in[key::kBand];
    const bool bandChosen = in.chosen(key::kBowlGiven) == key::kBandOption;
    if (!bowl && !band)
        form::refuse(key::kBowl, "missingBowl");
    h.bowlGiven = band && (!bowl || bandChosen) ? BowlGiven::BandWidth : BowlGiven::Diameter;
    h.bowl = h.bowlGiven == BowlGiven::BandWidth ? *band : *bowl;
    h.chamberVolume = in.number(key::kChamber);

    const std::string_view target = in.chosen(key::kTarget);
    const auto targetValue = [&](Target t, std::string_view field) {
        h.target = t;
        h.targetValue = in.number(field);
    };
    if (target == key::kGeometricOption)
        targetValue(Target::Geometric, key::kTargetGeometric);
    else if (target == key::kTrappedOption)
        targetValue(Target::Trapped, key::kTargetTrapped);
    else if (target == key::kClearanceOption)
        targetValue(Target::Clearance, key::kTargetClearance);
    h.crankcaseVolume = in[key::kCrankcase];
    h.targetPrimary = in[key::kTargetPrimary];
    return h;
}

void picture(form::Outputs& out, const Figures& f)
{
    const std::string name(out.word("squish"));
    json::Json points = json::Json::array();
    double top = 0;
    for (const SquishPoint& p : f.squish.curve) {
        points.push(p.angle).push(p.velocity);
        top = std::max(top, p.velocity);
    }
    const form::Ticks angles = form::niceTicks(f.exhaustCloses, 360, 4);
    const form::Ticks speeds = form::niceTicks(0, std::max(top * 1.12, 1.0), 4);
    const auto degrees = [&](double a) { return out.text(a, form::fixed(2), name); };
    json::Json curves = json::Json::array();
    curves.push(json::Json::object()
                    .set("kind", "squish")
                    .set("name", name)
                    .set("points", std::move(points))
                    .set("peak", json::Json::array().push(f.squish.peak.angle).push(f.squish.peak.velocity)));
    json::Json description = json::Json::array();
    description.push(out.phrase("squishCurve", {{"from", degrees(f.exhaustCloses)},
                                                {"peak", out.text(f.squish.peak.velocity, form::significant(4), name)},
                                                {"angle", degrees(f.squish.peak.angle)}}));
    json::Json& p = out.picture("squish");
    p.set("title", out.word("curveTitle")).set("curves", std::move(curves)).set("blowdown", json::Json());
    p.set("angles", json::Json::array().push(std::min(angles.low, f.exhaustCloses)).push(360.0));
    p.set("areas", json::Json::array().push(speeds.low).push(speeds.high));
    form::Ticks shownAngles = angles;
    shownAngles.high = std::min(angles.high, 360.0);
    p.set("angleTicks", form::tickList(out, shownAngles, false)).set("areaTicks", form::tickList(out, speeds, false));
    p.set("angleAxis", out.word("angleAxis")).set("areaAxis", out.word("speedAxis"));
    p.set("deadCentres", json::Json::array().push(json::Json::object().set("angle", 360.0).set("text", out.word("topDeadCentre"))));
    p.set("description", std::move(description));
}

} // namespace

void computeHeadPage(const form::Inputs& in, form::Outputs& out)
{
    const Inputs inputs = read(in);
    const Outcome outcome = head::computeHead(inputs);
    if (outcome.rule)
        form::refuse(fieldOf(inputOf(*outcome.rule)), ruleKey(*outcome.rule));
    const Figures& f = outcome.figures;
    if (inputs.bowlGiven == BowlGiven::Diameter)
        out.write(key::kBand, f.bandWidth);
    else
        out.write(key::kBowl, f.bowlDiameter);

    out.line("squish", "areaRatio", f.band.areaRatio);
    out.line("squish", "bandVolume", f.band.bandVolume);
    out.line("squish", "bowlVolume", f.band.bowlVolume);
    out.line("snelheid", "peak", f.squish.peak.velocity);
    out.line("snelheid", "peakAngle", f.squish.peak.angle);
    out.line("snelheid", "closes", f.exhaustCloses);
    out.line("compressie", "sweptVolume", f.sweptVolume);
    out.line("compressie", "geometric", f.compression.geometric);
    out.line("compressie", "trapped", f.compression.trapped);
    if (f.chamber) {
        out.line("doel", "chamberVolume", f.chamber->chamberVolume);
        out.line("doel", "change", f.chamber->change);
        out.line("doel", "skim", f.chamber->skim);
        out.line("doel", "geometric", f.chamber->compression.geometric);
        out.line("doel", "trapped", f.chamber->compression.trapped);
    }
    if (f.crankcase.primary)
        out.line("carter", "primary", *f.crankcase.primary);
    if (f.crankcase.needed)
        out.line("carter", "needed", *f.crankcase.needed);
    if (f.crankcase.change)
        out.line("carter", "change", *f.crankcase.change);
    picture(out, f);
}

} // namespace tolvana::head
