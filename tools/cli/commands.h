#pragma once
// The commands of hueloom-cli. Each takes its arguments (without the
// command's name), writes its output and messages to the given streams, and
// returns the exit status: 0 on success, 1 with a one-line message on bad input.
#include <iosfwd>
#include <string>
#include <vector>

namespace hl {
class PortLister;
}

namespace hl::cli {

using Arguments = std::vector<std::string>;

int runCommand(const Arguments& args, std::ostream& out, std::ostream& err);

int modelsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int infoCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int convertCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int uploadCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int triggersCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int zoneModesCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int addressCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int renderCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int fseqCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int layoutCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int effectsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int effectCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int beatsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int framesFromBeatsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int portsCommand(const Arguments& args, std::ostream& out, std::ostream& err);

// convert with a picture as its input (picture_convert_command.cpp).
bool isPictureFile(const std::string& path);
int convertPictureCommand(const Arguments& args, std::ostream& out, std::ostream& err);

// The lines of ports from any lister (ports_command.cpp).
int printPorts(PortLister& lister, std::ostream& out);

}  // namespace hl::cli
