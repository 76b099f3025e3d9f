#include "cylinder/chamber.h"

#include "arithmetic/extended.h"
#include "pages/formulas.h"

#include <numbers>

namespace tolvana::head {
namespace {

double boreArea(double bore) { return std::numbers::pi / 4 * bore * bore; } // mm^2

} // namespace

double exhaustEdge(const Engine& engine, double exhaustTiming)
{
    return store(exhaustHeightFromTiming(exhaustTiming, engine.deck, engine.stroke, engine.rod));
}

Compression compressionRatios(const Engine& engine, double exhaustTiming, double chamberVolume)
{
    return timearea::compression(engine, exhaustEdge(engine, exhaustTiming), chamberVolume);
}

double chamberForGeometric(const Engine& engine, double ratio) { return timearea::sweptVolume(engine) / (ratio - 1); }

double chamberForTrapped(const Engine& engine, double exhaustTiming, double ratio)
{
    return timearea::trappedVolume(engine, exhaustEdge(engine, exhaustTiming)) / (ratio - 1);
}

double chamberAtClearance(double bore, const Head& head, double targetClearance)
{
    return head.chamberVolume - boreArea(bore) * (head.clearance - targetClearance) / 1000;
}

double skimFor(double bore, double change) { return -change * 1000 / boreArea(bore); }

double primaryCompression(const Engine& engine, double crankcaseVolume)
{
    return (crankcaseVolume + timearea::sweptVolume(engine)) / crankcaseVolume;
}

double crankcaseForPrimary(const Engine& engine, double ratio) { return timearea::sweptVolume(engine) / (ratio - 1); }

} // namespace tolvana::head
