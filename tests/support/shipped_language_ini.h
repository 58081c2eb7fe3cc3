#pragma once
// The Language.ini shipped beside the program (resources/Language.ini).
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace hl::test {

inline std::string shippedLanguageIni() {
  std::ifstream in(HL_RESOURCES_DIR "/Language.ini", std::ios::binary);
  if (!in) throw std::runtime_error("resources/Language.ini is missing");
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace hl::test
