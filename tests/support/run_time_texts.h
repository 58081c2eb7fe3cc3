#pragma once
// Every text id of the program's run-time texts, from each layer's table.
#include <vector>

#include "app/app_texts.h"
#include "app/effect_dialog_texts.h"
#include "app/music_texts.h"
#include "editor/editor_texts.h"
#include "effects/effects_texts.h"
#include "formats/format_texts.h"
#include "link/link_texts.h"
#include "model/model_texts.h"

namespace hl::test {

// The ids that a language file names (those with a key).
inline std::vector<TextId> runTimeTextIds() {
  std::vector<TextId> ids;
  const auto add = [&](const auto& all) {
    for (const TextId& id : all)
      if (!id.key.empty()) ids.push_back(id);
  };
  add(model_text::kAll);
  add(link_text::kAll);
  add(format_text::kAll);
  add(editor_text::kAll);
  add(app_text::kAll);
  add(effects_text::kAll);
  add(effect_dialog_text::kAll);
  add(music_text::kAll);
  return ids;
}

}  // namespace hl::test
