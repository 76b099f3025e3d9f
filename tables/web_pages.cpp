#include "web_pages.h"

namespace tolvana::web {

// A new page adds its groups of fields here, in tab order.
std::span<const FormPage> formPages() { return {}; }

} // namespace tolvana::web
