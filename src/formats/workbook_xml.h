#pragma once
// The package's XML entries read as a stream of elements through expat, with
// the parser's own memory bounded whatever the entry's size. Element and
// attribute names may or may not carry a namespace prefix. A document type
// declaration, which no package entry has, is refused, so no entity is ever
// expanded.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct XML_ParserStruct;

namespace hl {

// The name without its namespace prefix.
std::string_view localName(std::string_view name);

// One element's attributes, as the parser hands them over.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
  // The value of the attribute whose local name is name; nullptr without one.
  const char* find(std::string_view name) const;
  // The value, or "" without the attribute.
  std::string_view value(std::string_view name) const;

 private:
  const char** pairs_;
};

// Receives a document's elements in order; the root element has depth 1.
// Returning false stops the parse; the reader keeps why.
class XmlElementReader {
 public:
  virtual ~XmlElementReader() = default;
  virtual bool start(std::string_view name, int depth, const XmlAttributes& attributes) = 0;
  virtual bool end(std::string_view /*name*/, int /*depth*/) { return true; }
};

// Follows a chain of first children by local name below the root element:
// the root's first child named names[0], that one's first child named
// names[1], and so on. A reader tells it of every element's start and end.
class XmlFirstChildren {
 public:
  XmlFirstChildren(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}
  void start(std::string_view name, int depth);
  void end(int depth);
  // Whether an element at depth, just started, is a child of the last link.
  bool holdsChild(int depth) const { return open_ == names_.size() && depth == int(open_) + 2; }

 private:
  std::vector<std::string_view> names_;
  std::size_t open_ = 0;     // links open now
  std::size_t entered_ = 0;  // links entered so far: each only once
};

// The memory the parser itself may take: the unfinished token it holds, its
// open elements and the names it has met. Package entries need a small
// share of it.
inline constexpr std::size_t kMaxXmlParserBytes = 8u << 20;

class XmlStream {
 public:
  // Stopped: the reader stopped it. TooLarge: the document holds more
  // elements than allowed, or the parser would pass its memory bound.
  enum class Status { Reading, Done, Stopped, Malformed, TooLarge };

  explicit XmlStream(XmlElementReader& reader, std::size_t maxElements = SIZE_MAX);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;

  // Parses the next piece of the document; last marks its end. Once the
  // status is other than Reading, further pieces are ignored.
  Status feed(std::span<const char> piece, bool last);
  // What is wrong with a Malformed document.
  const std::string& error() const { return error_; }

 private:
  static void onStart(void* self, const char* name, const char** attributes);
  static void onEnd(void* self, const char* name);
  static void onDoctype(void* self, const char*, const char*, const char*, int);
  void stopWith(Status status);

  XmlElementReader& reader_;
  std::size_t parserBytes_ = 0;  // what the parser holds now
  std::size_t elementsLeft_;
  XML_ParserStruct* parser_ = nullptr;
  Status status_ = Status::Reading;
  int depth_ = 0;
  std::string error_;
};

}  // namespace hl
