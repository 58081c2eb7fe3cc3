#pragma once
// Qt's own texts (the buttons and labels of the file, colour and message
// dialogs that Qt draws itself) in the interface language, from the
// translations Qt ships. The desktop's native dialogs follow the desktop's
// language instead.
#include <QTranslator>
#include <memory>
#include <string>

namespace hl::qt {

class ToolkitTranslations {
 public:
  ToolkitTranslations() = default;
  ~ToolkitTranslations();
  ToolkitTranslations(const ToolkitTranslations&) = delete;
  ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

  // locale "zh_CN" or "zh_TW"; "" for Qt's own English. False when Qt's
  // translation for it is not installed: Qt's texts are then English.
  bool use(const std::string& locale);

 private:
  void remove();
  std::unique_ptr<QTranslator> translator_;
  std::string locale_;
};

}  // namespace hl::qt
