#pragma once
// Ini files: "[section]" lines followed by "key=value" lines. Sections and
// keys are found without regard to letter case; their spelling in the file
// stays as first written. Reads of a missing file, section or key give the
// default. Each write of a TIniFile goes to disk at once; a TMemIniFile
// gathers its writes in memory until UpdateFile. Either way the file is
// replaced whole, through a temporary file in the same folder renamed over
// the old one, so a failed write never leaves a truncated or mixed file. A
// file that is not valid UTF-8 is read as Chinese text in GB18030 (a superset
// of GBK) or Big5, see decodeChineseText.
#include <string>
#include <vector>

namespace hl {

class TIniFile {
 public:
  explicit TIniFile(std::string path);
  virtual ~TIniFile() = default;
  const std::string& fileName() const { return path_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
  // The value as an integer; the default when absent or not an integer.
  int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  // Raise EIniFileException when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);

  // Reads the file again from disk.
  void reload();

 protected:
  // Called after each write; a TIniFile writes the file.
  virtual void written() { save(); }
  // Replaces the file with the sections held; raises EIniFileException.
  void save() const;

 private:
  struct Entry {
    std::string key, value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  const Section* findSection(const std::string& name) const;

  std::string path_;
  std::vector<Section> sections_;
};

// An ini file whose writes stay in memory until UpdateFile writes the file
// once, so a set of keys reaches the disk together or not at all.
class TMemIniFile : public TIniFile {
 public:
  using TIniFile::TIniFile;
  // Raises EIniFileException when the file cannot be written.
  void UpdateFile() { save(); }

 protected:
  void written() override {}
};

// Decodes text to UTF-8: valid UTF-8 (a byte-order mark removed) stays as it
// is, anything else is converted from GB18030 or Big5: the one that decodes
// it, or when both do, the one that gives fewer characters foreign to Chinese
// text (GB18030 on a tie). Text that neither can decode is returned unchanged.
std::string decodeChineseText(const std::string& bytes);

}  // namespace hl
