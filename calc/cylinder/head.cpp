#include "cylinder/head.h"

#include "arithmetic/extended.h"

namespace tolvana::head {
namespace {

// The first rule the inputs break, in the order of Rule.
std::optional<Rule> brokenRule(const Inputs& in)
{
    const Engine& e = in.engine;
    if (!(e.bore > 0))
        return Rule::BoreNotPositive;
    if (!(e.stroke > 0))
        return Rule::StrokeNotPositive;
    if (!(e.rod > e.stroke / 2))
        return Rule::RodNotOverHalfStroke;
    if (!(e.rpm > 0))
        return Rule::SpeedNotPositive;
    if (!(in.exhaustTiming >= 0 && in.exhaustTiming < 360))
        return Rule::ExhaustTimingOutOfRange;
    if (!(in.clearance > 0))
        return Rule::ClearanceNotPositive;
    if (in.clearance > e.stroke)
        return Rule::ClearanceOverStroke;
    if (in.bowlGiven == BowlGiven::Diameter) {
        if (!(in.bowl > 0))
            return Rule::BowlNotPositive;
        if (!(in.bowl < e.bore))
            return Rule::BowlNotUnderBore;
    } else {
        if (!(in.bowl > 0))
            return Rule::BandWidthNotPositive;
        if (!(in.bowl < e.bore / 2))
            return Rule::BandWidthNotUnderHalfBore;
    }
    // The bowl's volume Vc - A c does not depend on its diameter.
    if (!(bandFigures(e.bore, {in.clearance, 0, in.chamberVolume}).bowlVolume > 0))
        return Rule::ChamberNotOverBand;
    if (in.crankcaseVolume && !(*in.crankcaseVolume > 0))
        return Rule::CrankcaseNotPositive;
    switch (in.target) {
    case Target::None:
        break;
    case Target::Geometric:
        if (!(in.targetValue > 1))
            return Rule::TargetGeometricNotOverOne;
        break;
    case Target::Trapped:
        if (!(in.targetValue > 1))
            return Rule::TargetTrappedNotOverOne;
        break;
    case Target::Clearance:
        if (!(in.targetValue > 0))
            return Rule::TargetClearanceNotPositive;
        if (in.targetValue > e.stroke)
            return Rule::TargetClearanceOverStroke;
        break;
    }
    if (in.targetPrimary && !(*in.targetPrimary > 1))
        return Rule::TargetPrimaryNotOverOne;
    return std::nullopt;
}

ChamberChange change(const Inputs& in, double chamberVolume)
{
    const double change = chamberVolume - in.chamberVolume;
    return {chamberVolume, change, skimFor(in.engine.bore, change),
            compressionRatios(in.engine, in.exhaustTiming, chamberVolume)};
}

} // namespace

Input inputOf(Rule rule)
{
    switch (rule) {
    case Rule::BoreNotPositive:
        return Input::Bore;
    case Rule::StrokeNotPositive:
        return Input::Stroke;
    case Rule::RodNotOverHalfStroke:
        return Input::Rod;
    case Rule::SpeedNotPositive:
        return Input::Speed;
    case Rule::ExhaustTimingOutOfRange:
        return Input::ExhaustTiming;
    case Rule::ClearanceNotPositive:
    case Rule::ClearanceOverStroke:
        return Input::Clearance;
    case Rule::BowlNotPositive:
    case Rule::BowlNotUnderBore:
        return Input::BowlDiameter;
    case Rule::BandWidthNotPositive:
    case Rule::BandWidthNotUnderHalfBore:
        return Input::BandWidth;
    case Rule::ChamberNotOverBand:
        return Input::ChamberVolume;
    case Rule::CrankcaseNotPositive:
        return Input::CrankcaseVolume;
    case Rule::TargetGeometricNotOverOne:
        return Input::TargetGeometric;
    case Rule::TargetTrappedNotOverOne:
        return Input::TargetTrapped;
    case Rule::TargetClearanceNotPositive:
    case Rule::TargetClearanceOverStroke:
        return Input::TargetClearance;
    case Rule::TargetPrimaryNotOverOne:
        return Input::TargetPrimary;
    }
    return Input::Bore;
}

Outcome computeHead(const Inputs& in)
{
    const ExtendedEnvironment environment;
    const Engine& e = in.engine;
    Outcome out{};
    Figures& f = out.figures;
    if ((out.rule = brokenRule(in)))
        return out;
    const bool diameter = in.bowlGiven == BowlGiven::Diameter;
    f.bowlDiameter = diameter ? in.bowl : bowlDiameter(e.bore, in.bowl);
    f.bandWidth = diameter ? bandWidth(e.bore, in.bowl) : in.bowl;

    const Head head{in.clearance, f.bowlDiameter, in.chamberVolume};
    f.band = bandFigures(e.bore, head);
    f.sweptVolume = timearea::sweptVolume(e);
    f.exhaustEdge = exhaustEdge(e, in.exhaustTiming);
    f.exhaustCloses = 180 + in.exhaustTiming / 2;
    f.compression = compressionRatios(e, in.exhaustTiming, in.chamberVolume);
    f.squish = squish(e, head, in.exhaustTiming);

    switch (in.target) {
    case Target::None:
        break;
    case Target::Geometric:
        f.chamber = change(in, chamberForGeometric(e, in.targetValue));
        break;
    case Target::Trapped:
        f.chamber = change(in, chamberForTrapped(e, in.exhaustTiming, in.targetValue));
        break;
    case Target::Clearance:
        f.chamber = change(in, chamberAtClearance(e.bore, head, in.targetValue));
        break;
    }
    if (in.crankcaseVolume)
        f.crankcase.primary = primaryCompression(e, *in.crankcaseVolume);
    if (in.targetPrimary) {
        f.crankcase.needed = crankcaseForPrimary(e, *in.targetPrimary);
        if (in.crankcaseVolume)
            f.crankcase.change = *f.crankcase.needed - *in.crankcaseVolume;
    }
    return out;
}

} // namespace tolvana::head
