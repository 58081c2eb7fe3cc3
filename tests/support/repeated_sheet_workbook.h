#pragma once
// One-sheet .xlsx packages whose sheet entry is too large to hold in a test:
// a head, one piece repeated, and a tail, made as libzip compresses it.
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/workbook_files.h"

namespace hl::test {

// head, then piece count times, then tail.
struct RepeatedText {
  std::string head, piece;
  std::uint64_t count = 0;
  std::string tail;
  std::uint64_t size() const { return head.size() + piece.size() * count + tail.size(); }
};

// The entries of a workbook whose first sheet is xl/worksheets/sheet1.xml
// (left out) and whose cell format 1 is filled red.
inline std::vector<std::pair<std::string, std::string>> oneSheetWorkbookEntries() {
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  const std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  return {
      {"_rels/.rels", rels + "<Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                             "</Relationships>"},
      {"xl/workbook.xml", "<workbook xmlns:r=\"" + rel + "\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/>"
                          "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       rels + "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
              "<Relationship Id=\"rId2\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/></Relationships>"},
      {"xl/styles.xml", "<styleSheet><fills><fill/><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFF0000\"/>"
                        "</patternFill></fill></fills><cellXfs><xf fillId=\"0\"/><xf fillId=\"1\"/></cellXfs></styleSheet>"},
  };
}

namespace detail {

// The state of a libzip source that makes a RepeatedText as it is read.
struct RepeatedSource {
  RepeatedText text;
  std::string tile;  // the piece repeated to some 64 KiB
  std::uint64_t at = 0;
  zip_error_t error{};

  explicit RepeatedSource(RepeatedText t) : text(std::move(t)) {
    while (!text.piece.empty() && tile.size() < (64u << 10)) tile += text.piece;
    zip_error_init(&error);
  }
  ~RepeatedSource() { zip_error_fini(&error); }

  // Copies up to length bytes from at; the count copied.
  std::size_t copy(char* out, std::size_t length) {
    const std::uint64_t bodyEnd = text.head.size() + text.piece.size() * text.count;
    std::size_t done = 0;
    while (done < length && at < text.size()) {
      const char* from;
      std::uint64_t available;
      if (at < text.head.size()) {
        from = text.head.data() + at;
        available = text.head.size() - at;
      } else if (at < bodyEnd) {
        const std::uint64_t offset = (at - text.head.size()) % text.piece.size();
        from = tile.data() + offset;
        available = std::min<std::uint64_t>(tile.size() - offset, bodyEnd - at);
      } else {
        from = text.tail.data() + (at - bodyEnd);
        available = text.size() - at;
      }
      const std::size_t n = std::size_t(std::min<std::uint64_t>(available, length - done));
      std::memcpy(out + done, from, n);
      done += n;
      at += n;
    }
    return done;
  }

  static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<RepeatedSource*>(state);
    switch (command) {
      case ZIP_SOURCE_OPEN:
        source->at = 0;
        return 0;
      case ZIP_SOURCE_READ:
        return zip_int64_t(source->copy(static_cast<char*>(data), std::size_t(length)));
      case ZIP_SOURCE_CLOSE:
        return 0;
      case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = source->text.size();
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
      case ZIP_SOURCE_FREE:
        delete source;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
      default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }
};

}  // namespace detail

// Writes the one-sheet workbook with sheet as its sheet entry to path.
inline void writeRepeatedSheetWorkbook(const std::string& path, const RepeatedText& sheet) {
  const auto entries = oneSheetWorkbookEntries();
  zip_t* archive = openZipWithEntries(path, entries);
  auto* state = new detail::RepeatedSource(sheet);
  zip_source_t* source = zip_source_function(archive, detail::RepeatedSource::callback, state);
  if (!source) {
    delete state;
    throw std::runtime_error("cannot make the sheet");
  }
  const zip_int64_t index = zip_file_add(archive, "xl/worksheets/sheet1.xml", source, ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(source);
    throw std::runtime_error("cannot add the sheet");
  }
  zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace hl::test
