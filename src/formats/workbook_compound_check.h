#pragma once
// A check of a compound file's structure before libgsf opens it: every
// allocation chain (sector table, directory, short-sector table, each
// stream) must stay inside the file, end properly, never loop, and be as
// long as its stream. libgsf refuses loops but reads a chain that leaves the
// file as a shorter stream; a workbook cut that way is refused here.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hl {

// nullopt for a sound file, else what is wrong.
std::optional<std::string> compoundFileDamage(std::span<const std::uint8_t> file);

}  // namespace hl
