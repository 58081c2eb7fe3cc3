#pragma once
// What is wrong with a pattern file, in words for the window and in English
// for the command-line tool. Images are numbered from 1.
#include <string>

#include "formats/pattern_reader.h"
#include "model/wording.h"

namespace hl {

Phrase problemPhrase(const ImageProblem& problem);
std::string describeProblem(const ImageProblem& problem);  // the own wording
std::string describeProblemEnglish(const ImageProblem& problem);

}  // namespace hl
