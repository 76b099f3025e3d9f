// The web edition's own pages as data: what every description must hold for
// its panel, its binding and the one click to serve it.
#include "engine_quantities.h"
#include "page_answer.h"
#include "page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tolvana::web_pages {
namespace {

using testing::text;

// The page as it opens computes, under either separator.
TEST(WebPages, EveryPageComputesFromItsDefaultTexts)
{
    ASSERT_FALSE(pages().empty());
    for (const form::Page* page : pages())
        for (const std::string sep : {",", "."}) {
            const json::Json answer = testing::click(*page, testing::defaultTexts(*page, sep), sep);
            EXPECT_EQ(text(answer, "outcome"), "computed")
                << page->key << " (" << sep << "): " << text(answer, "message");
        }
}

TEST(WebPages, AreFoundByTheirKeys)
{
    std::set<std::string_view> keys;
    for (const form::Page* page : pages()) {
        EXPECT_TRUE(keys.insert(page->key).second) << page->key;
        EXPECT_EQ(web_pages::page(page->key), page);
        EXPECT_FALSE(page->title.empty()) << page->key;
        EXPECT_NE(page->compute, nullptr) << page->key;
    }
    EXPECT_EQ(web_pages::page("bestaat-niet"), nullptr);
}

// Every field has a label with its colon and a help text, a key no other
// field or choice of the page has, and a group in one of the page's sections.
TEST(WebPages, EveryFieldHasAUniqueKeyALabelAndHelp)
{
    for (const form::Page* page : pages()) {
        SCOPED_TRACE(page->key);
        std::set<std::string> keys;
        for (const form::Group& group : page->groups) {
            EXPECT_LT(static_cast<std::size_t>(group.section), page->sections.size()) << group.key;
            for (const form::Field& field : group.fields) {
                const std::string key = form::fullKey(group, field);
                EXPECT_TRUE(keys.insert(key).second) << key;
                EXPECT_TRUE(std::string(field.label).ends_with(":")) << key;
                EXPECT_GT(field.help.size(), 10u) << key;
                // A message names the field by its label and, in a group, the group's name.
                const std::string name = form::fieldName(*page, key);
                EXPECT_EQ(name.find(':'), std::string::npos) << key;
                if (!group.key.empty()) {
                    EXPECT_TRUE(name.ends_with(" (" + std::string(group.name) + ")")) << key << ": " << name;
                }
            }
            for (const form::Field& field : group.fields)
                if (field.choice) {
                    ASSERT_LT(static_cast<std::size_t>(field.option), field.choice->options.size());
                    keys.insert(std::string(group.key) + "." + std::string(field.choice->key)); // once per group
                    EXPECT_EQ(keys.count(form::fullKey(group, field)), 1u);
                }
        }
        for (const form::Section& section : page->sections)
            EXPECT_FALSE(section.legend.empty());
        // Each button takes fields of a calculation page the window has into
        // quantities of this page.
        for (const form::TakeOver& t : page->takeOver) {
            ASSERT_GE(t.fromPage, 0);
            ASSERT_LT(static_cast<std::size_t>(t.fromPage), layout::calculationPages().size());
            const layout::CalculationPage& from = layout::calculationPages()[static_cast<std::size_t>(t.fromPage)];
            for (const form::Taken& taken : t.fields) {
                EXPECT_TRUE(keys.count(std::string(taken.field))) << taken.field;
                EXPECT_TRUE(std::any_of(from.rows.begin(), from.rows.end(),
                                        [&](const layout::Row& row) { return taken.fromField == row.field; }))
                    << from.caption << " has no " << taken.fromField;
            }
        }
    }
}

// Each option of a choice stands for one field of the group: typing that
// field makes it the one read. A page may show one partner alone (the head
// page shows the exhaust's timing, not its height): its choice is kept
// hidden there, so some page must show every partner, where it can be chosen.
TEST(WebPages, EveryChoicePairsItsOptionsWithFields)
{
    std::map<std::string, std::set<int>> shownSomewhere; // choice key -> options with a field on one page
    std::map<std::string, const form::Choice*> choices;
    for (const form::Page* page : pages())
        for (const form::Group& group : page->groups) {
            std::map<const form::Choice*, std::set<int>> options;
            for (const form::Field& field : group.fields)
                if (field.choice) {
                    EXPECT_TRUE(options[field.choice].insert(field.option).second)
                        << page->key << " " << group.key << "." << field.key;
                }
            for (const auto& [choice, paired] : options) {
                if (!paired.count(0))
                    continue; // a choice whose first option is none of the fields ("Niets")
                const std::string key = form::choiceKey(group, *choice);
                choices[key] = choice;
                EXPECT_TRUE(paired.size() == 1 || paired.size() == choice->options.size())
                    << page->key << " " << key << ": some partners shown, not all";
                if (paired.size() == choice->options.size())
                    shownSomewhere[key].insert(paired.begin(), paired.end());
            }
        }
    for (const auto& [key, choice] : choices)
        EXPECT_EQ(shownSomewhere[key].size(), choice->options.size()) << key << " is chosen on no page";
}

// Where two pages describe one key differently: "<key>: <what> (<page>, <page>)".
// A key on more than one page is one quantity with one value (the engine's
// document holds it once), so it must be one description.
std::vector<std::string> disagreements(std::span<const form::Page* const> all)
{
    struct Seen {
        const form::Page* page;
        const form::Group* group;
        const form::Field* field;   // a field,
        const form::Choice* choice; // or a choice
    };
    std::map<std::string, Seen> seen;
    std::vector<std::string> found;
    const auto bound = [](form::Bound b) { return std::pair(b.kind, b.value); };
    const auto sameChoice = [](const form::Choice* a, const form::Choice* b) {
        if (a == b)
            return true;
        if (!a || !b || a->key != b->key || a->legend != b->legend || a->help != b->help ||
            a->options.size() != b->options.size())
            return false;
        for (std::size_t i = 0; i < a->options.size(); ++i)
            if (a->options[i].value != b->options[i].value || a->options[i].label != b->options[i].label)
                return false;
        return true;
    };
    const auto check = [&](const std::string& key, const Seen& now) {
        const auto [there, first] = seen.try_emplace(key, now);
        if (first)
            return;
        const Seen& was = there->second;
        const auto differs = [&](bool same, const char* what) {
            if (!same)
                found.push_back(key + ": " + what + " (" + std::string(was.page->key) + ", " +
                                std::string(now.page->key) + ")");
        };
        differs(was.group->name == now.group->name, "group name");
        differs(!was.field == !now.field, "field or choice");
        if (was.field && now.field) {
            const form::Field &a = *was.field, &b = *now.field;
            differs(a.label == b.label, "label");
            differs(a.unit == b.unit, "unit");
            differs(a.help == b.help, "help");
            differs(a.required == b.required, "required");
            differs(bound(a.lower) == bound(b.lower) && bound(a.upper) == bound(b.upper), "bounds");
            differs(form::defaultText(*was.group, a) == form::defaultText(*now.group, b), "default");
            differs(a.whole == b.whole, "whole");
            differs(a.written.style == b.written.style && a.written.digits == b.written.digits, "written");
            differs(a.textLength == b.textLength, "text length");
            differs(sameChoice(a.choice, b.choice) && a.option == b.option, "choice");
        } else if (was.choice && now.choice) {
            differs(sameChoice(was.choice, now.choice), "choice");
        }
    };
    for (const form::Page* page : all)
        for (const form::Group& group : page->groups) {
            for (const form::Field& field : group.fields) {
                check(form::fullKey(group, field), {page, &group, &field, nullptr});
                if (field.choice)
                    check(form::choiceKey(group, *field.choice), {page, &group, nullptr, field.choice});
            }
            for (const form::Choice* choice : group.choices)
                check(form::choiceKey(group, *choice), {page, &group, nullptr, choice});
        }
    return found;
}

// Each quantity once: every key on more than one page is described alike.
TEST(WebPages, EveryKeyOnMorePagesThanOneIsOneQuantity)
{
    EXPECT_EQ(disagreements(pages()), std::vector<std::string>{});

    // Two small pages that disagree, as a page copied and changed would.
    using form::Field;
    static constexpr form::Option kOptions[] = {{"a", "A"}, {"b", "B"}};
    static constexpr form::Option kOtherOptions[] = {{"a", "A"}, {"c", "C"}};
    static constexpr form::Choice kChoice{"gegeven", "Gegeven:", kOptions, "Welke."};
    static constexpr form::Choice kOtherChoice{"gegeven", "Gegeven:", kOtherOptions, "Welke."};
    static constexpr Field kFirst[] = {
        {.key = "boring", .label = "Boring:", .unit = "mm", .defaultText = "40", .help = "De boring."},
        {.key = "slag",
         .label = "Slag:",
         .unit = "mm",
         .help = "De slag.",
         .lower = form::above(0),
         .choice = &kChoice,
         .option = 0},
    };
    static constexpr Field kSecond[] = {
        {.key = "boring", .label = "Boring:", .unit = "cm", .defaultText = "4", .help = "De boring."},
        {.key = "slag",
         .label = "Slag:",
         .unit = "mm",
         .help = "De slag.",
         .lower = form::atLeast(0),
         .choice = &kOtherChoice,
         .option = 0},
    };
    static constexpr form::Group kFirstGroups[] = {{.fields = kFirst}};
    static constexpr form::Group kSecondGroups[] = {{.fields = kSecond}};
    static constexpr form::Page kA{.key = "a", .groups = kFirstGroups};
    static constexpr form::Page kB{.key = "b", .groups = kSecondGroups};
    static constexpr const form::Page* kBoth[] = {&kA, &kB};
    EXPECT_EQ(disagreements(kBoth),
              (std::vector<std::string>{"boring: unit (a, b)", "boring: default (a, b)", "slag: bounds (a, b)",
                                        "slag: choice (a, b)", "gegeven: choice (a, b)"}));
}

// A page that shows a port group's timing and its height reads the group
// whole (timearea::readPortGroup), which refuses with the port groups' rules;
// a page of the timing alone (the head page) reads only that.
bool showsAPortGroup(const form::Page& page)
{
    const auto isPortGroup = [](std::string_view key) {
        const auto all = timearea::portGroups();
        return std::any_of(all.begin(), all.end(), [&](const timearea::PortGroupKey& g) { return g.key == key; });
    };
    for (const form::Group& group : page.groups) {
        const auto shows = [&](std::string_view key) {
            return std::any_of(group.fields.begin(), group.fields.end(),
                               [&](const form::Field& f) { return f.key == key; });
        };
        if (isPortGroup(group.key) && shows(timearea::key::kTiming) && shows(timearea::key::kHeight))
            return true;
    }
    return false;
}

// Where a rule is said two ways: "<rule>: words (<where>, <where>)"; where a
// page that shows a port group lacks one of the groups' rules:
// "<rule>: missing (<page>)". A rule's key is one rule on every page, as a
// field's key is one quantity, so it is one sentence; the port groups' rules
// are written once (tables/engine_quantities.h) for every page that reads
// the groups, and a page without one would fail its click as a fault.
std::vector<std::string> ruleDisagreements(std::span<const form::Page* const> all)
{
    std::map<std::string_view, std::pair<std::string_view, std::string_view>> said; // rule -> its words, where first
    std::vector<std::string> found;
    const auto say = [&](const form::Message& m, std::string_view where) {
        const auto [there, first] = said.try_emplace(m.rule, m.text, where);
        if (!first && there->second.first != m.text)
            found.push_back(std::string(m.rule) + ": words (" + std::string(there->second.second) + ", " +
                            std::string(where) + ")");
    };
    for (const form::Message& m : quantity::kPortGroupMessages)
        say(m, "port groups");
    for (const form::Page* page : all) {
        for (const form::Message& m : page->messages)
            say(m, page->key);
        if (showsAPortGroup(*page))
            for (const form::Message& rule : quantity::kPortGroupMessages)
                if (std::none_of(page->messages.begin(), page->messages.end(),
                                 [&](const form::Message& m) { return m.rule == rule.rule; }))
                    found.push_back(std::string(rule.rule) + ": missing (" + std::string(page->key) + ")");
    }
    return found;
}

TEST(WebPages, EveryRuleOnMorePagesThanOneIsOneSentence)
{
    EXPECT_EQ(ruleDisagreements(pages()), std::vector<std::string>{});

    // A page of the main exhaust whole that copied the groups' rules, lost
    // one and reworded another, beside a page of its timing alone (which
    // needs none of them) that words a rule of both otherwise.
    std::vector<form::Message> copied;
    for (form::Message m : quantity::kPortGroupMessages) {
        if (m.rule == "radiusOverHalfWindow")
            continue;
        if (m.rule == timearea::kWiderThanBoreRule)
            m.text = "het venster is breder dan de boring.";
        copied.push_back(m);
    }
    copied.push_back({"bandTooWide", "de band moet smaller zijn dan de halve boring."});
    static constexpr form::Message kOtherWords[] = {{"bandTooWide", "de band is te breed."}};
    static constexpr form::Group kWhole[] = {{.key = "uitlaat1", .name = "hoofduitlaat", .fields = quantity::kPort}};
    static constexpr form::Group kTimingAlone[] = {quantity::timingOf(quantity::kMainExhaust, 0)};
    const form::Page whole{.key = "a", .groups = kWhole, .messages = copied};
    static constexpr form::Page kTiming{.key = "b", .groups = kTimingAlone, .messages = kOtherWords};
    const form::Page* const both[] = {&whole, &kTiming};
    EXPECT_EQ(ruleDisagreements(both),
              (std::vector<std::string>{"widerThanBore: words (port groups, a)", "radiusOverHalfWindow: missing (a)",
                                        "bandTooWide: words (a, b)"}));
}

// A crank position counted from a dead centre is marked so, and only such
// a result: the comparison gives it no per cent (document/compare.h).
TEST(WebPages, ACrankPositionFromADeadCentreIsMarked)
{
    int marked = 0;
    for (const form::Page* page : pages())
        for (const form::Block& block : page->blocks)
            for (const form::Line& line : block.lines) {
                EXPECT_EQ(line.fromDeadCentre, line.unit == "\u00b0 na BDP") << page->key << " " << line.key;
                marked += line.fromDeadCentre;
            }
    EXPECT_GT(marked, 0);
}

// Rules, blocks, lines, pictures and words are found by key: each key once.
TEST(WebPages, KeysOfRulesBlocksAndWordsAreUnique)
{
    for (const form::Page* page : pages()) {
        SCOPED_TRACE(page->key);
        std::set<std::string_view> rules, blocks, pictures, words;
        for (const form::Message& m : page->messages) {
            EXPECT_TRUE(rules.insert(m.rule).second) << m.rule;
            EXPECT_FALSE(m.text.empty()) << m.rule;
        }
        for (const form::Message& m : commonMessages())
            EXPECT_TRUE(rules.insert(m.rule).second) << "a page's rule hides the common " << m.rule;
        for (const form::Block& b : page->blocks) {
            EXPECT_TRUE(blocks.insert(b.key).second) << b.key;
            std::set<std::string_view> lines;
            for (const form::Line& l : b.lines) {
                EXPECT_TRUE(lines.insert(l.key).second) << b.key << "." << l.key;
                EXPECT_FALSE(l.caption.empty()) << b.key << "." << l.key;
            }
        }
        for (const form::Picture& p : page->pictures)
            EXPECT_TRUE(pictures.insert(p.key).second) << p.key;
        for (const form::Word& w : page->words)
            EXPECT_TRUE(words.insert(w.key).second) << w.key;
    }
}

} // namespace
} // namespace tolvana::web_pages
