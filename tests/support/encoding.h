#pragma once
// Text in another code page than UTF-8, for files written as a Chinese
// desktop would write them.
#include <iconv.h>

#include <stdexcept>
#include <string>

namespace hl::test {

// The UTF-8 text in codePage ("GB18030", "BIG5"); throws when it cannot be.
inline std::string encodeUtf8As(const std::string& text, const char* codePage) {
  iconv_t cd = iconv_open(codePage, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no code page ") + codePage);
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* dst = out.data();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error(std::string("text not in ") + codePage);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace hl::test
