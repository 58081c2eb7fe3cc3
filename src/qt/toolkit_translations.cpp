/*
 * Keeps at most one qtbase translation installed for one locale, and holds the QTranslator so it
 * can be removed when the locale changes or on destruction.
 */
#include "qt/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace hl::qt {

ToolkitTranslations::~ToolkitTranslations() { remove(); }

void ToolkitTranslations::remove() {
  // The instance check lets destruction skip removal after the application object is gone.
  if (translator_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  locale_.clear();
}

bool ToolkitTranslations::use(const std::string& locale) {
  if (translator_ && locale == locale_) return true;
  remove();
  if (locale.empty()) return true;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // On failure nothing is installed, because remove() has already run.
  if (!translator->load(QLocale(QString::fromStdString(locale)), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
    return false;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  locale_ = locale;
  return true;
}

}  // namespace hl::qt
