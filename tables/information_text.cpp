#include "information_text.h"

namespace tolvana::information {
namespace {

const char* const kLines[] = {
    "Tolvana v2",
    "Geschreven door Brenlo",
    "24 december 2004",
    "",
    "Klik hier voor vragen en informatie.",
    "",
    "",
    "Brenlo is niet aansprakelijk bij schade ontstaan door ",
    "informatie van deze calculator.",
};

} // namespace

std::span<const char* const> lines() { return kLines; }

} // namespace tolvana::information
