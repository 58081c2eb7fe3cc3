#pragma once
// What every input of convert shares on its way out: the command's message,
// OUT and the zones it takes, and the refusal of a conversion that would
// lose a lit cell before anything is written.
#include <iosfwd>
#include <string>

#include "cli/pattern_file_kinds.h"
#include "formats/pattern_image.h"
#include "model/project.h"

namespace hl::cli {

// OUT of convert and zone K, the zone it is written from.
struct ConvertOutput {
  std::string path;
  PatternFileKind kind = PatternFileKind::AllZones;
  int zone = 0;  // 0-based
};

// Writes "hueloom-cli convert: message" to err; gives the exit status 1.
int convertFailed(std::ostream& err, const std::string& message);

// OUT by its extension into output; "" or the problem when it is none of
// .Aled, .led and .ZKD.
std::string takeConvertOutput(const std::string& path, int zone, ConvertOutput& output);

// "" or, when writing the project for model and lamps into output would
// drop a lit lamp, channel or frame or turn a zone's colours into levels or
// back, the refusal "IN: <loss>; nothing written".
std::string conversionLossRefusal(const Project& project, const std::string& in, int model, int lamps,
                                  const ConvertOutput& output);

// Encodes output from the project and writes it a block at a time; "" or
// the failure "OUT: <reason>".
std::string writeConvertOutput(const Project& project, const EncoderInputs& inputs, const ConvertOutput& output);

}  // namespace hl::cli
