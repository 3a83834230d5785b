// The table that ends `./run bench`. Its benchmarks are separate processes, so the rows gather in a file.
#pragma once

#include <string_view>

namespace Bench {

/// Appends a line of Markdown to the file that KIVO_BENCH_TABLE names or, without one, prints it.
void AddRow(std::string_view work, std::string_view aim, std::string_view measured, bool met);

}  // namespace Bench
