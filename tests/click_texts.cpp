// Writes the outcome and the field texts of many random clicks, one line
// each, so that two builds (x87 and portable arithmetic, x86-64 and ARM64,
// native and WebAssembly) can be compared text for text:
//
//   click_texts [count] [seed]      (default 1,000,000 clicks, seed 1)
//
// The same count and seed give the same clicks on every platform. The texts
// are ordinary measurements, the pages' own examples, and hostile ones: blank
// fields, huge and tiny numbers, texts that are no number, and the values
// where the arc cosine's argument lands on -1 or 1.
#include "click_generator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    tolvana::testing::ClickGenerator generator(seed);
    std::string line;
    for (long i = 0; i < count; ++i) {
        line = generator.nextClickLine();
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
