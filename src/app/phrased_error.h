#pragma once
// Errors whose message the window's error box shows by text id, in the
// interface language; what() is the own wording.
#include <utility>

#include "model/wording.h"

namespace hl {

class HasPhrase {
 public:
  virtual ~HasPhrase() = default;
  virtual const Phrase& phrase() const = 0;
};

template <class Base>
class Phrased : public Base, public HasPhrase {
 public:
  explicit Phrased(Phrase phrase) : Base(ownText(phrase)), phrase_(std::move(phrase)) {}
  const Phrase& phrase() const override { return phrase_; }

 private:
  Phrase phrase_;
};

}  // namespace hl
