// A page only the web edition shows: its groups of fields, each in a
// fieldset, a Bereken button, and the place its module draws its pictures in.
#include "panels.h"

#include "html_text.h"
#include "rows.h"

namespace tolvana::html {

Panel formPanel(const web::FormPage& page)
{
    Panel panel;
    panel.caption = page.caption;
    panel.module = page.name;
    const std::string background = std::string("help-") + page.name;
    panel.help = background;
    panel.body = "<span" + attribute("id", background) + " hidden>" + escape(page.help) + "</span>\n";
    int reading = 0;
    for (const web::FormGroup& group : page.groups) {
        panel.body += "<fieldset class=\"form\"" + attribute("data-help", background) + "><legend>" +
                      escape(group.legend) + "</legend>\n";
        int gridRow = 0;
        for (const web::FormField& field : group.fields)
            panel.body += fieldCells({std::string(page.name) + "-" + field.name, field.caption, field.unit,
                                      field.defaultText, field.help, true, true, ++gridRow, reading++});
        panel.body += "</fieldset>\n";
    }
    panel.body += "<div class=\"actions\"><button type=\"button\" class=\"button bereken\">" +
                  escape(layout::kButtonCaption) + "</button></div>\n";
    panel.body += "<div class=\"pictures\"" + attribute("id", std::string("pictures-") + page.name) + "></div>\n";
    return panel;
}

} // namespace tolvana::html
