#include "shown_texts.h"

#include "click/click.h"
#include "document_text.h"
#include "engines_text.h"
#include "help_line.h"
#include "information_text.h"
#include "navigation.h"
#include "page_layout.h"
#include "web_pages.h"

namespace tolvana::languages {
namespace {

void add(std::vector<std::string_view>& texts, std::string_view text)
{
    // A text of no letters (a unit such as "°", a number) is the same in every language.
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            texts.push_back(text);
            return;
        }
}

void addPage(std::vector<std::string_view>& texts, const form::Page& page)
{
    const auto a = [&](std::string_view t) { add(texts, t); };
    a(page.title), a(page.help), a(page.source);
    for (const form::Section& s : page.sections)
        a(s.legend), a(s.help);
    for (const form::Group& g : page.groups) {
        a(g.legend), a(g.name);
        for (const form::Field& f : g.fields) {
            a(f.label), a(f.unit), a(f.help);
            if (f.choice) {
                a(f.choice->legend), a(f.choice->help);
                for (const form::Option& o : f.choice->options)
                    a(o.label);
            }
        }
        for (const form::Choice* c : g.choices) {
            a(c->legend), a(c->help);
            for (const form::Option& o : c->options)
                a(o.label);
        }
    }
    for (const form::Message& m : page.messages)
        a(m.text);
    for (const form::Block& b : page.blocks) {
        a(b.caption), a(b.rowHeader);
        for (const form::Line& l : b.lines)
            a(l.caption), a(l.unit), a(l.help);
    }
    for (const form::Picture& p : page.pictures)
        a(p.title);
    for (const form::Word& w : page.words)
        a(w.text);
    for (const form::TakeOver& t : page.takeOver)
        a(t.caption), a(t.help);
    for (const form::Action& x : page.actions)
        a(x.caption), a(x.help), a(x.replacedOne), a(x.replacedMany), a(x.undo);
}

} // namespace

std::vector<std::string_view> shownTexts()
{
    std::vector<std::string_view> texts;
    const auto a = [&](const char* t) {
        if (t)
            add(texts, t);
    };
    for (const form::Page* page : web_pages::pages())
        addPage(texts, *page);
    for (const form::Message& m : web_pages::commonMessages())
        add(texts, m.text);
    a(web_pages::kResultsCaption), a(web_pages::kStaleText), a(web_pages::kEditedText);
    a(web_pages::kClearGroupCaption), a(web_pages::takeOverEmptyText());
    a(web_pages::kUnreadableText), a(web_pages::kNoPageText);
    for (const layout::CalculationPage& page : layout::calculationPages()) {
        a(page.caption);
        for (const layout::Row& row : page.rows)
            a(row.caption), a(row.unitCaption), a(row.solveForName);
    }
    a(layout::kButtonCaption), add(texts, kTooManyBlankFieldsText), a(information::kErrorTitle);
    for (const help::Handler& h : help::handlers())
        a(h.text);
    for (const char* line : information::lines())
        a(line);
    a(information::kLinkWord), a(information::kCaption);
    for (const navigation::Group& g : navigation::groups())
        add(texts, g.caption);
    a(navigation::kStripName), a(navigation::kIndexCaption);
    for (const form::Message& m : engines_text::messages())
        add(texts, m.text);
    for (const form::Word& w : engines_text::words())
        add(texts, w.text);
    namespace e = engines_text;
    for (const char* t : {e::kCaption,        e::kHelp,
                          e::kCurrentCaption, e::kCurrentHelp,
                          e::kNameLabel,      e::kNameHelp,
                          e::kNoteLabel,      e::kNoteHelp,
                          e::kChangedLabel,   e::kNewCaption,
                          e::kNewHelp,        e::kDuplicateCaption,
                          e::kDuplicateHelp,  e::kDownloadCaption,
                          e::kDownloadHelp,   e::kShareCaption,
                          e::kShareHelp,      e::kOpenFileCaption,
                          e::kOpenFileHelp,   e::kDropHint,
                          e::kLinkLabel,      e::kCopyCaption,
                          e::kListCaption,    e::kListHelp,
                          e::kCompareCaption, e::kCompareHelp,
                          e::kCompareA,       e::kCompareB,
                          e::kCompareButton,  e::kDeleteTitle,
                          e::kDeleteConfirm,  e::kRenameTitle,
                          e::kRenameLabel,    e::kRenameConfirm,
                          e::kCancel,         e::kOfferAdd,
                          e::kOfferDismiss,   e::kGoneKeep,
                          e::kGoneDismiss})
        a(t);
    namespace d = document_text;
    for (const char* t :
         {d::kDescription, d::kNoScript, d::kLoadFailure, d::kRetry, d::kUpdate, d::kLanguageChoice, d::kFileName})
        a(t);
    return texts;
}

} // namespace tolvana::languages
