#pragma once
// The packet count shown beside the progress bar while a zone is sent.
#include <string>

namespace hl {

// "zone 3: 12 / 40 packets" in the interface language named by the
// language code ("ChineseGB", "ChineseBIG5", anything else English).
std::string packetProgressText(const std::string& languageCode, int zoneNumber, int sent, int total);

}  // namespace hl
