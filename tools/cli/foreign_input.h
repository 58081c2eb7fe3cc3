#pragma once
// Inputs of convert made outside the system: the foreign tool's frame files
// (.Dat, or the .cfg beside one) and text channel lists (.txt).
#include <optional>
#include <string>

#include "model/project.h"

namespace hl::cli {

enum class ForeignInputKind { None, FrameFile, ChannelList };

// By extension, without regard to letter case.
ForeignInputKind foreignInputKind(const std::string& path);

// Reads path into zone of a prepared project, as the window's import
// buttons do into a cleared zone (light is the text list's lamp colour),
// reading no more of the file than it can use. Gives "" or the problem in
// words; on a problem the project is not to be written (a read failing
// midway leaves the frames before it).
std::string readForeignInput(Project& project, ForeignInputKind kind, const std::string& path, int zone,
                             CellColor light);

// The highest channel (from 1) with a lit cell in zone, or 0.
int highestLitChannel(const Project& project, int zone);

}  // namespace hl::cli
