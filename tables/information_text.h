// The fixed texts of the information page and of the two boxes, free of Qt,
// so that the window and the web page show the same words.
#pragma once

#include <span>

namespace tolvana::information {

// The information text, line by line; the link word lies over the "hier" of
// line kLinkLine.
std::span<const char* const> lines();
inline constexpr int kLinkLine = 4;
inline constexpr const char* kLinkWord = "hier";
inline constexpr const char* kCopyright = "\u00a9 2004 Brenlo";
inline constexpr const char* kCaption = "Informatie";

// The titles of the too-many-blank-fields box and of the failure report.
inline constexpr const char* kErrorTitle = "Error";
inline constexpr const char* kApplicationTitle = "Tolvana";

// The language of the boxes' titles and of the failure reports (number
// conversion, floating-point faults), and of every other text: the pages'
// own messages among them.
inline constexpr const char* kFailureLanguage = "en";
inline constexpr const char* kPageLanguage = "nl";

} // namespace tolvana::information
