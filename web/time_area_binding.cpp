// The time-area page for the web: one click through the core's procedure,
// as plain JavaScript objects. Nothing is computed here; the page's words
// are written into its HTML from the same table when the site is built.
#include "arithmetic/failure.h"
#include "information_text.h"
#include "cylinder/time_area_click.h"
#include "time_area_page.h"

#include <emscripten/bind.h>

#include <string>

namespace {

using emscripten::val;
namespace ta = tolvana::timearea;
namespace tp = tolvana::timearea::page;

val text(const char* s) { return val(std::string(s ? s : "")); }

const char* kindKey(ta::Kind kind)
{
    switch (kind) {
    case ta::Kind::Exhaust:
        return "exhaust";
    case ta::Kind::Transfer:
        return "transfer";
    case ta::Kind::Intake:
        return "intake";
    }
    return "";
}

val portTexts(const ta::KindAnswer& kind, const ta::PortAnswer& port)
{
    val p = val::object();
    p.set("kind", text(kindKey(kind.kind)));
    p.set("name", text(tp::kindName(kind.kind)));
    p.set("group", port.group);
    const bool ofGroup = port.group != ta::kNoGroup;
    const tp::Group* g = ofGroup ? &tp::groups()[static_cast<std::size_t>(port.group)] : nullptr;
    p.set("groupName", g && g->legend ? text(g->legend) : text(""));
    p.set("opens", port.texts.opens);
    p.set("closes", port.texts.closes);
    p.set("duration", port.texts.duration);
    p.set("milliseconds", port.texts.milliseconds);
    p.set("angleArea", port.texts.angleArea);
    p.set("timeArea", port.texts.timeArea);
    p.set("specific", port.texts.specific);
    return p;
}

val angles(const ta::PortFigures& f)
{
    val a = val::object();
    a.set("opens", f.opens);
    a.set("closes", f.closes);
    return a;
}

// texts: {fieldId: text, choiceId: option value}; an id left out is blank.
// Returns
//   {outcome: "computed" | "conversion" | "fault" | "invalid",
//    title:   the failure box's title ("" when computed),
//    message: the failure box's text ("" when computed),
//    titleLang, messageLang: on a failure, the languages of title and text,
//    field:   for "invalid", the id of the field the message is about; for
//             "conversion", of the field whose text is no number; else "",
//    texts:   {fieldId: text} for each field computed from its partner,
//    results: null, or {ports: [{kind, name, group, groupName, opens, closes,
//               duration, milliseconds, angleArea, timeArea, specific}],
//               blowdown: {transfersFirst, message, degrees, milliseconds,
//               angleArea, timeArea, specific}, sweptVolume,
//               compression: null | {geometric, trapped}},
//    picture: null, or {kinds: [{kind, opens, closes, groups: [{group, opens,
//               closes}], curve: [[angle, area], ...]}],
//               blowdown: null | {from, to}}}
// Result values are the written texts; picture values are numbers: degrees
// after top dead centre (opens and closes from 0 to 360, a curve's angles
// running on from its opening, so past 360 for the intake) and mm^2. In
// ports, group -1 is the whole kind, followed by each group given.
val clickTimeArea(const val& texts, const std::string& separator)
{
    ta::FieldTexts fields;
    const val keys = val::global("Object").call<val>("keys", texts);
    const int count = keys["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string key = keys[i].as<std::string>();
        fields[key] = texts[key].as<std::string>();
    }
    const ta::Answer answer = ta::clickTimeArea(fields, separator);

    val result = val::object();
    result.set("texts", val::object());
    result.set("results", val::null());
    result.set("picture", val::null());
    result.set("field", std::string());
    switch (answer.outcome) {
    case ta::Answer::Outcome::Conversion:
    case ta::Answer::Outcome::Fault:
        result.set("outcome", std::string(answer.outcome == ta::Answer::Outcome::Conversion ? "conversion" : "fault"));
        result.set("title", text(tolvana::information::kApplicationTitle));
        result.set("titleLang", std::string(tolvana::information::kFailureLanguage));
        result.set("messageLang", std::string(tolvana::information::kFailureLanguage));
        result.set("message", tolvana::failureReportText(answer.message));
        result.set("field", std::string(answer.field));
        return result;
    case ta::Answer::Outcome::Invalid:
        result.set("outcome", std::string("invalid"));
        result.set("title", text(tolvana::information::kApplicationTitle));
        result.set("titleLang", std::string(tolvana::information::kFailureLanguage));
        result.set("messageLang", std::string(tolvana::information::kPageLanguage));
        result.set("message", tp::problemMessage(answer.field, answer.rule));
        result.set("field", std::string(answer.field));
        return result;
    case ta::Answer::Outcome::Computed:
        break;
    }
    result.set("outcome", std::string("computed"));
    result.set("title", std::string());
    result.set("message", std::string());

    val written = val::object();
    for (const ta::Written& w : answer.written)
        written.set(std::string(w.field), w.text);
    result.set("texts", written);

    val ports = val::array();
    val pictureKinds = val::array();
    for (const ta::KindAnswer& kind : answer.kinds) {
        ports.call<void>("push", portTexts(kind, kind.total));
        val k = angles(kind.total.figures);
        k.set("kind", text(kindKey(kind.kind)));
        val groupAngles = val::array();
        for (const ta::PortAnswer& group : kind.groups) {
            ports.call<void>("push", portTexts(kind, group));
            val a = angles(group.figures);
            a.set("group", group.group);
            groupAngles.call<void>("push", a);
        }
        k.set("groups", groupAngles);
        val curve = val::array();
        for (const ta::CurvePoint& point : kind.curve) {
            val pair = val::array();
            pair.call<void>("push", point.angle);
            pair.call<void>("push", point.area);
            curve.call<void>("push", pair);
        }
        k.set("curve", curve);
        pictureKinds.call<void>("push", k);
    }

    const ta::BlowdownAnswer& b = answer.blowdown;
    val blowdown = val::object();
    blowdown.set("transfersFirst", b.figures.transfersFirst);
    blowdown.set("message", b.figures.transfersFirst ? text(tp::kTransfersFirstText) : text(""));
    blowdown.set("degrees", b.degrees);
    blowdown.set("milliseconds", b.milliseconds);
    blowdown.set("angleArea", b.angleArea);
    blowdown.set("timeArea", b.timeArea);
    blowdown.set("specific", b.specific);

    val results = val::object();
    results.set("ports", ports);
    results.set("blowdown", blowdown);
    results.set("sweptVolume", answer.sweptVolumeText);
    if (answer.compression.given) {
        val c = val::object();
        c.set("geometric", answer.compression.geometric);
        c.set("trapped", answer.compression.trapped);
        results.set("compression", c);
    } else {
        results.set("compression", val::null());
    }
    result.set("results", results);

    val picture = val::object();
    picture.set("kinds", pictureKinds);
    if (b.figures.transfersFirst) {
        picture.set("blowdown", val::null());
    } else {
        // From the exhaust's opening to the transfers' opening.
        val span = val::object();
        const double from = answer.kinds.front().total.figures.opens;
        span.set("from", from);
        span.set("to", from + b.figures.degrees);
        picture.set("blowdown", span);
    }
    result.set("picture", picture);
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(tolvana_time_area) { emscripten::function("clickTimeArea", &clickTimeArea); }
