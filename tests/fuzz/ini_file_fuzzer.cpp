// Fuzz target of the ini files (the settings and the language file): any
// bytes are read, decoded and looked up without fault, and what a memory ini
// file writes back reads again the same.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/ini_file.h"

namespace {

std::string scratchPath(const char* what) {
  return "/tmp/hueloom-ini-fuzz-" + std::to_string(getpid()) + "-" + what + ".ini";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string input = scratchPath("input"), copy = scratchPath("copy");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;
  const hl::TIniFile ini(input);
  const std::string first = ini.ReadString("Set", "val", "none");
  ini.ReadInteger("Set", "NUM", 7);
  ini.SectionExists("English");
  ini.ValueExists("ChineseGB", "Form2.Caption");
  hl::decodeChineseText(bytes);

  // A plain value written back through a memory ini reads the same. (Other
  // bytes are decoded with the whole file's text, so they may read another way.)
  const bool plain = std::all_of(first.begin(), first.end(), [](char c) { return c >= 0x21 && c <= 0x7E; });
  if (plain) {
    hl::TMemIniFile written(copy);
    written.WriteString("Set", "val", first);
    written.UpdateFile();
    const hl::TIniFile again(copy);
    if (again.ReadString("Set", "val", "?") != first) std::abort();
    std::remove(copy.c_str());
  }
  return 0;
}
