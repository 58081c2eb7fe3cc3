// hueloom-sim: a simulated controller on a pseudo-terminal. Prints the device
// path to upload to, answers like a controller, and writes each pattern image
// it receives to a file.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "sim/pty_controller.h"

namespace {

// The usage text goes to stdout for --help and to stderr, with exit code 1, whenever parsing
// fails.
constexpr const char* kUsage =
    "usage: hueloom-sim [--out DIR] [--block-size N] [--silent] [--fail-at K --answer FF|AF|FE|55]\n"
    "                   [--delay MS] [--vanish-at K] [--drop-at K] [--stray-dd-at K]\n"
    "                   [--late-answer MS [--late-at K]]\n"
    "                   [--duplicate] [--garbage] [--seed N] [--panel triggers|zone-modes]\n"
    "                   [--framed-only]\n"
    "\n"
    "Opens a pseudo-terminal, prints the device path to use as the serial port,\n"
    "and answers as a controller: 8F to a connect (7E with the packet size N when\n"
    "--block-size is given, as the single-colour model does), 3C to an erase, AA\n"
    "to each packet, DD after the end command. Each received image is written to\n"
    "DIR/zone<Z>-<n>.bin (default: the current folder). Faults: --silent answers\n"
    "nothing; --fail-at answers packet K (from 0) with the failure byte; --delay\n"
    "waits before each answer; --vanish-at hangs up when packet K arrives;\n"
    "--drop-at keeps packet K but never answers it;\n"
    "--stray-dd-at answers packet K with DD; --late-answer holds the answer to\n"
    "packet K (--late-at, default 0) back MS milliseconds, longer than the\n"
    "program's watchdog waits; --duplicate sends every answer twice; --garbage\n"
    "sends bytes that are no answer after every answer (--seed picks them).\n"
    "--framed-only leaves short commands unanswered, as the single-colour models'\n"
    "controllers do (pairs with --model 10 or 11).\n"
    "--panel says which settings frame the controller asks for when a settings\n"
    "send knocks: the trigger frame (EB, the default; pairs with 'hueloom-cli\n"
    "triggers') or the zone-mode frame (E1; pairs with 'hueloom-cli zone-modes').\n"
    "Runs until interrupted.\n";

// Set only from the signal handlers and polled by main's wait loop, hence the signal-safe type.
volatile std::sig_atomic_t interrupted = 0;

// Fills the behaviour and output folder from argv; false on any unknown option, any option missing
// its value, or an unknown --panel name.
bool parse(int argc, char** argv, hl::sim::ControllerBehaviour& b, std::string& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last falls through every branch to return false.
    const bool hasValue = i + 1 < argc;
    // Numbers go through atoi, so unreadable text becomes 0 without complaint; --answer is read as
    // hex, so 'AF' gives 0xAF, and --seed as decimal.
    if (arg == "--silent") b.silent = true;
    else if (arg == "--out" && hasValue) out = argv[++i];
    else if (arg == "--block-size" && hasValue) b.announcedBlockSize = std::atoi(argv[++i]);
    else if (arg == "--fail-at" && hasValue) b.failAtPacket = std::atoi(argv[++i]);
    else if (arg == "--answer" && hasValue) b.failAnswer = static_cast<std::uint8_t>(std::strtoul(argv[++i], nullptr, 16));
    else if (arg == "--delay" && hasValue) b.answerDelayMs = std::atoi(argv[++i]);
    else if (arg == "--vanish-at" && hasValue) b.vanishAtPacket = std::atoi(argv[++i]);
    else if (arg == "--drop-at" && hasValue) b.dropAtPacket = std::atoi(argv[++i]);
    else if (arg == "--stray-dd-at" && hasValue) b.strayEndAtPacket = std::atoi(argv[++i]);
    else if (arg == "--late-answer" && hasValue) b.lateAnswerMs = std::atoi(argv[++i]);
    else if (arg == "--late-at" && hasValue) b.lateAtPacket = std::atoi(argv[++i]);
    else if (arg == "--duplicate") b.duplicate = true;
    else if (arg == "--garbage") b.garbage = true;
    else if (arg == "--framed-only") b.framedCommandsOnly = true;
    else if (arg == "--seed" && hasValue) b.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--panel" && hasValue) {
      const std::string panel = argv[++i];
      if (panel == "triggers") b.handshakeAnswer = 0xEB;
      else if (panel == "zone-modes") b.handshakeAnswer = 0xE1;
      else return false;
    }
    else return false;
  }
  // A late answer with no --late-at targets packet 0, as the usage text promises.
  if (b.lateAnswerMs > 0 && !b.lateAtPacket) b.lateAtPacket = 0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  hl::sim::ControllerBehaviour behaviour;
  std::string outDir = ".";
  // Help is recognised only as the first argument; anywhere else it counts as an unknown option.
  if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (!parse(argc, argv, behaviour, outDir)) {
    std::cerr << kUsage;
    return 1;
  }
  // The captureless lambdas convert to plain handlers and only raise the flag, leaving shutdown to
  // the wait loop.
  std::signal(SIGINT, [](int) { interrupted = 1; });
  std::signal(SIGTERM, [](int) { interrupted = 1; });
  try {
    // Constructing the controller opens the terminal and starts its answering thread; an exception
    // from that or from the loop is printed and gives exit code 1.
    hl::sim::PtyController controller(behaviour);
    int count = 0;
    // Runs on the controller's thread, so count is touched only there; it numbers images across
    // all zones, e.g. the third image, for zone byte 2, goes to DIR/zone2-3.bin.
    controller.onImage([&](const hl::sim::ReceivedImage& image) {
      const std::string path = outDir + "/zone" + std::to_string(image.zone) + "-" + std::to_string(++count) + ".bin";
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.bytes.data()),
                                                  static_cast<std::streamsize>(image.bytes.size()));
      std::cout << "received " << image.bytes.size() << " bytes for zone byte " << image.zone << ": " << path << std::endl;
    });
    // Printed only after the handler is set, so a program waiting for this path cannot send an
    // image before it is saved.
    std::cout << controller.devicePath() << std::endl;
    while (!interrupted && !controller.vanished()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Leaving the try block destroys the controller, which stops and joins its thread.
    if (controller.vanished()) std::cout << "vanished" << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "hueloom-sim: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
