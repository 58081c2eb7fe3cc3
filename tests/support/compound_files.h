#pragma once
// Compound files (the container of .xls workbooks) for tests: sound ones
// written by libgsf around a given workbook stream, and damaged ones built
// sector by sector to show how a reader copes with their sector table.
#include <gsf/gsf.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace hl::test {

using CompoundBytes = std::vector<std::uint8_t>;

// A compound file with 512- (version 3) or 4096-byte sectors (version 4)
// holding one stream, "Workbook", of the given bytes.
inline CompoundBytes compoundFileOf(const CompoundBytes& workbook, unsigned sectorBytes) {
  gsf_init();
  GsfOutput* sink = gsf_output_memory_new();
  GsfOutfile* file = gsf_outfile_msole_new_full(sink, sectorBytes, 64);
  if (!file) throw std::runtime_error("libgsf cannot write that sector size");
  GsfOutput* stream = gsf_outfile_new_child(file, "Workbook", FALSE);
  gsf_output_write(stream, workbook.size(), workbook.data());
  gsf_output_close(stream);
  g_object_unref(stream);
  gsf_output_close(GSF_OUTPUT(file));
  g_object_unref(file);
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
  CompoundBytes out(bytes, bytes + gsf_output_size(sink));  // closing the file closed its sink
  g_object_unref(sink);
  return out;
}

// The "Workbook" stream of a compound file, read by libgsf.
inline CompoundBytes workbookStreamOf(const CompoundBytes& file) {
  gsf_init();
  GsfInput* input = gsf_input_memory_new(file.data(), gsf_off_t(file.size()), FALSE);
  GsfInfile* infile = gsf_infile_msole_new(input, nullptr);
  GsfInput* stream = infile ? gsf_infile_child_by_name(infile, "Workbook") : nullptr;
  CompoundBytes out(stream ? std::size_t(gsf_input_size(stream)) : 0);
  const bool read = stream && gsf_input_read(stream, out.size(), out.data());
  if (stream) g_object_unref(stream);
  if (infile) g_object_unref(infile);
  g_object_unref(input);
  if (!read) throw std::runtime_error("no workbook stream");
  return out;
}

inline constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
inline constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;

// A compound file's sector table as the header states it: how many sectors
// it declares, where they are (the header's 109 locations, then a chain of
// location sectors, each holding further locations and, last, the link to
// the next). Every other sector is free; there is no directory.
struct SectorTableLayout {
  unsigned sectorShift = 9;  // 9: 512-byte sectors, 12: 4096-byte ones
  std::size_t sectors = 8;   // after the header's own sector
  std::uint32_t declared = 1;
  std::vector<std::uint32_t> headerLocations = {0};
  std::vector<std::uint32_t> locationSectors;
  std::vector<std::uint32_t> chainedLocations;  // filled into the location sectors in order
};

inline void putLe32(CompoundBytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.at(at + std::size_t(i)) = std::uint8_t(v >> (8 * i));
}

inline CompoundBytes compoundFileWithTable(const SectorTableLayout& t) {
  const std::size_t sectorBytes = std::size_t(1) << t.sectorShift;
  CompoundBytes b((t.sectors + 1) * sectorBytes, 0xFF);
  std::fill(b.begin(), b.begin() + std::ptrdiff_t(sectorBytes), 0);
  const std::uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(std::begin(signature), std::end(signature), b.begin());
  b[24] = 0x3E;
  b[26] = t.sectorShift == 12 ? 4 : 3;
  b[28] = 0xFE, b[29] = 0xFF;
  b[30] = std::uint8_t(t.sectorShift);
  b[32] = 6;
  putLe32(b, 44, t.declared);
  putLe32(b, 48, kEndOfChain);  // no directory
  putLe32(b, 56, 4096);
  putLe32(b, 60, kEndOfChain);  // no short-sector table
  putLe32(b, 68, t.locationSectors.empty() ? kEndOfChain : t.locationSectors.front());
  putLe32(b, 72, std::uint32_t(t.locationSectors.size()));
  for (std::size_t i = 0; i < 109; ++i)
    putLe32(b, 76 + 4 * i, i < t.headerLocations.size() ? t.headerLocations[i] : kFreeSector);
  const std::size_t perSector = sectorBytes / 4 - 1;
  std::size_t next = 0;
  for (std::size_t k = 0; k < t.locationSectors.size(); ++k) {
    const std::size_t at = (t.locationSectors[k] + 1) * sectorBytes;
    for (std::size_t i = 0; i < perSector; ++i)
      putLe32(b, at + 4 * i, next < t.chainedLocations.size() ? t.chainedLocations[next++] : kFreeSector);
    putLe32(b, at + 4 * perSector, k + 1 < t.locationSectors.size() ? t.locationSectors[k + 1] : kEndOfChain);
  }
  return b;
}

// The hostile file of a given size: every sector after the first holds
// locations, and every location, in the header and in those sectors, names
// sector 0, as often as the file has room for. A reader that copies a
// sector for each location needs a few hundred times the file's size.
// With 4096-byte sectors the file is as hostile to a reader that wrongly
// places sectors right after the 512 bytes of header: that reader finds
// the same chain of location sectors through links set where it looks.
inline CompoundBytes compoundFileRepeatingItsTable(unsigned sectorShift, std::size_t fileBytes) {
  const std::size_t sectorBytes = std::size_t(1) << sectorShift;
  SectorTableLayout t;
  t.sectorShift = sectorShift;
  t.sectors = fileBytes / sectorBytes - 1;
  t.headerLocations.assign(109, 0);
  for (std::uint32_t s = 1; s < t.sectors; ++s) t.locationSectors.push_back(s);
  t.chainedLocations.assign(t.locationSectors.size() * (sectorBytes / 4 - 1), 0);
  t.declared = std::uint32_t(109 + t.chainedLocations.size());
  CompoundBytes b = compoundFileWithTable(t);
  if (sectorBytes != 512)
    for (std::uint32_t s : t.locationSectors)
      putLe32(b, 512 + (s + 1) * sectorBytes - 4, s + 1 < t.sectors ? s + 1 : kEndOfChain);
  return b;
}

}  // namespace hl::test
