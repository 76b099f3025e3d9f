// The web edition's own pages, each one description (form/description.h),
// and the sentences every such page's click shares.
#pragma once

#include "form/description.h"

#include <span>

namespace tolvana::web_pages {

// In tab order, after the four calculation pages.
std::span<const form::Page* const> pages();
const form::Page* page(std::string_view key);

// The common rules' sentences (form/page_click.h).
std::span<const form::Message> commonMessages();

extern const form::Page kTimeArea;

} // namespace tolvana::web_pages
