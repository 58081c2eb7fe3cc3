/*
 * Expat is wrapped here so that the parser's own memory is counted per stream and refused past
 * kMaxXmlParserBytes. Its callbacks become XmlElementReader calls with local names and depths from
 * 1. ChargeTo points a thread-local count at the stream for the length of construction and of each
 * feed, and new blocks are charged to it. Each block's header remembers its count, so resizing and
 * freeing adjust the right stream whenever they happen. An element budget and the refusal of any
 * document type declaration also end the parse, through stopWith.
 */
#include "formats/workbook_xml.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace hl {
namespace {

// Each block the parser asks for carries its size and the count it is
// charged to, so that growing and freeing it adjust the right one.
struct alignas(std::max_align_t) BlockHeader {
  // The header is aligned to max_align_t, so header + 1, the pointer expat gets, keeps malloc's
  // alignment.
  std::size_t size;
  std::size_t* charged;
};

// The count new blocks are charged to: that of the stream calling into the
// parser, set for the length of each call.
thread_local std::size_t* activeCount = nullptr;

// It restores the previous pointer, so a stream used while another is charging on the same thread
// leaves the outer count active again afterwards.
class ChargeTo {
 public:
  explicit ChargeTo(std::size_t& count) : previous_(activeCount) { activeCount = &count; }
  ~ChargeTo() { activeCount = previous_; }
  ChargeTo(const ChargeTo&) = delete;
  ChargeTo& operator=(const ChargeTo&) = delete;

 private:
  std::size_t* previous_;
};

// Written as a subtraction so it cannot overflow; it relies on *count never passing the bound.
// With 100 bytes left, more = 200 fails.
bool fits(const std::size_t* count, std::size_t more) { return more <= kMaxXmlParserBytes - *count; }

void* allocateBlock(std::size_t size) {
  std::size_t* count = activeCount;
  // An allocation outside any ChargeTo fails.
  if (!count || !fits(count, size)) return nullptr;
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (!header) return nullptr;
  *header = {size, count};
  *count += size;
  return header + 1;
}

void* resizeBlock(void* block, std::size_t size) {
  if (!block) return allocateBlock(size);
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  const BlockHeader old = *header;
  // Shrinking is always allowed. Growth is checked against the block's own count, not the active
  // one.
  if (size > old.size && !fits(old.charged, size - old.size)) return nullptr;
  auto* grown = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + size));
  // On failure the old block and its count stay as they were, so the parser can go on using it.
  if (!grown) return nullptr;
  grown->size = size;
  *old.charged = *old.charged - old.size + size;
  return grown + 1;
}

void freeBlock(void* block) {
  if (!block) return;
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  *header->charged -= header->size;
  std::free(header);
}

const XML_Memory_Handling_Suite kBoundedMemory = {allocateBlock, resizeBlock, freeBlock};

}  // namespace

// "x:row" gives "row".
std::string_view localName(std::string_view name) {
  const auto colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const char* XmlAttributes::find(std::string_view name) const {
  // pairs_ is a null-terminated list of name and value pairs. Prefixes are ignored, and the first
  // match wins.
  for (const char** pair = pairs_; pair && pair[0]; pair += 2)
    if (localName(pair[0]) == name) return pair[1];
  return nullptr;
}

std::string_view XmlAttributes::value(std::string_view name) const {
  const char* found = find(name);
  return found ? std::string_view(found) : std::string_view();
}

void XmlFirstChildren::start(std::string_view name, int depth) {
  // After the chain's first link closes, open_ stays below entered_. Names {"fills"} thus hold
  // only the first fills element; a second one at depth 2 is never entered.
  if (open_ == entered_ && open_ < names_.size() && depth == int(open_) + 2 && name == names_[open_]) {
    ++open_;
    ++entered_;
  }
}

void XmlFirstChildren::end(int depth) {
  if (open_ > 0 && depth == int(open_) + 1) --open_;
}

XmlStream::XmlStream(XmlElementReader& reader, std::size_t maxElements)
    : reader_(reader), elementsLeft_(maxElements) {
  // The parser's own creation is charged too.
  const ChargeTo charge(parserBytes_);
  parser_ = XML_ParserCreate_MM(nullptr, &kBoundedMemory, nullptr);
  if (!parser_) {
    // Failure to create is reported as TooLarge, the status memory exhaustion gets.
    status_ = Status::TooLarge;
    return;
  }
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, onStart, onEnd);
  XML_SetStartDoctypeDeclHandler(parser_, onDoctype);
}

// No ChargeTo is needed here, since each block's header names the count it frees from.
XmlStream::~XmlStream() {
  if (parser_) XML_ParserFree(parser_);
}

void XmlStream::stopWith(Status status) {
  status_ = status;
  // Expat's non-resumable stop; the status set first tells feed why.
  XML_StopParser(parser_, XML_FALSE);
}

void XmlStream::onStart(void* self, const char* name, const char** attributes) {
  auto& stream = *static_cast<XmlStream*>(self);
  if (stream.status_ != Status::Reading) return;  // the parser may finish the token it stopped in
  // With maxElements N, the first N elements are read and the next one stops the parse.
  if (stream.elementsLeft_-- == 0) return stream.stopWith(Status::TooLarge);
  if (!stream.reader_.start(localName(name), ++stream.depth_, XmlAttributes(attributes)))
    stream.stopWith(Status::Stopped);
}

void XmlStream::onEnd(void* self, const char* name) {
  auto& stream = *static_cast<XmlStream*>(self);
  if (stream.status_ != Status::Reading) return;
  // The depth passed is the one the matching start received.
  if (!stream.reader_.end(localName(name), stream.depth_--)) stream.stopWith(Status::Stopped);
}

void XmlStream::onDoctype(void* self, const char*, const char*, const char*, int) {
  auto& stream = *static_cast<XmlStream*>(self);
  stream.error_ = "a document type declaration";
  stream.stopWith(Status::Malformed);
}

XmlStream::Status XmlStream::feed(std::span<const char> piece, bool last) {
  const ChargeTo charge(parserBytes_);
  do {
    if (status_ != Status::Reading) return status_;
    // XML_Parse takes an int length, so longer pieces are parsed in slices.
    const std::size_t size = std::min<std::size_t>(piece.size(), INT_MAX);
    const bool final = last && size == piece.size();
    // When a handler already stopped the parse, XML_Parse also fails; the status check keeps the
    // handler's reason.
    if (XML_Parse(parser_, piece.data(), int(size), final) != XML_STATUS_OK && status_ == Status::Reading) {
      const XML_Error code = XML_GetErrorCode(parser_);
      // Our allocator's refusals surface as running out of memory.
      if (code == XML_ERROR_NO_MEMORY) {
        status_ = Status::TooLarge;
      } else {
        status_ = Status::Malformed;
        error_ = std::string(XML_ErrorString(code)) + " at line " + std::to_string(XML_GetCurrentLineNumber(parser_));
      }
    } else if (final && status_ == Status::Reading) {
      // Done only after the final slice parsed without error.
      status_ = Status::Done;
    }
    piece = piece.subspan(size);
  } while (!piece.empty());
  return status_;
}

}  // namespace hl
