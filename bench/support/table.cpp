/*
 * Formats one benchmark result as a Markdown row of four cells, and falls back to standard output
 * when the named file cannot be opened.
 */
#include "bench/support/table.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace Bench {

void AddRow(std::string_view work, std::string_view aim, std::string_view measured, bool met) {
  std::ofstream file;
  if (const char* path = std::getenv("KIVO_BENCH_TABLE")) file.open(path, std::ios::app);
  std::ostream& table = file.is_open() ? file : std::cout;
  table << "| " << work << " | " << aim << " | " << measured << " | " << (met ? "met" : "**missed**") << " |\n";
}

}  // namespace Bench
