// The web edition's own pages: one click of a page described in tables/
// through the core's one procedure. The page's texts cross in as one JSON
// text and the answer crosses out as one, whatever the page.
#include "arithmetic/failure.h"
#include "form/json.h"
#include "form/page_click.h"
#include "information_text.h"
#include "web_pages.h"

#include <emscripten/bind.h>

#include <string>

namespace {

using tolvana::json::Json;

// pageKey: a page of web_pages::pages(); texts: {full key: text, choice key:
// option value} as JSON, a key left out is blank. Returns the click's answer
// (form/page_click.h) as JSON text, with the failure box's title and the
// languages of title and message. Never throws: a page or a text the core
// cannot take is a refused answer.
std::string clickPage(const std::string& pageKey, const std::string& texts, const std::string& separator)
{
    namespace info = tolvana::information;
    Json answer;
    const tolvana::form::Page* page = tolvana::web_pages::page(pageKey);
    const auto read = tolvana::json::parseTexts(texts);
    if (page && read) {
        answer = tolvana::form::click(*page, tolvana::web_pages::commonMessages(), *read, separator);
    } else {
        answer = Json::object();
        answer.set("outcome", "refused").set("field", "").set("texts", Json::object());
        answer.set("blocks", Json::array()).set("pictures", Json::object());
        answer.set("message", std::string(page ? "De velden konden niet gelezen worden." : "Deze pagina bestaat niet."));
    }
    answer.set("title", info::kApplicationTitle).set("titleLang", info::kFailureLanguage);
    answer.set("messageLang", info::kPageLanguage);
    return answer.text();
}

} // namespace

EMSCRIPTEN_BINDINGS(tolvana_pages) { emscripten::function("clickPage", &clickPage); }
