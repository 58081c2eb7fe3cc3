/*
 * Turns a filter string of fields separated by '|', alternating a name and its patterns separated
 * by ';', into Qt name filters of the form "name (patterns)".
 */
#include "qt/file_filter.h"

#include <QRegularExpression>

#include "qt/text.h"

namespace hl::qt {
namespace {

// Blank entries drop out and "*.*" becomes "*"; if nothing is left, the filter matches everything.
QString qtPatterns(const QString& patterns) {
  QStringList converted;
  for (QString pattern : patterns.split(';', Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    converted << (pattern == "*.*" ? QStringLiteral("*") : pattern);
  }
  return converted.isEmpty() ? QStringLiteral("*") : converted.join(' ');
}

QString withoutBracketedTail(const QString& name) {
  // The name's own bracketed tail is removed so that the patterns are not shown twice: "Text
  // (*.txt)" becomes "Text".
  static const QRegularExpression tail(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  return QString(name).remove(tail);
}

}  // namespace

QStringList toQtNameFilters(const std::string& filter) {
  const QStringList fields = toQString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i < fields.size(); i += 2) {
    // An odd number of fields leaves a last name without patterns, which gets "*" unless it is
    // blank. Example: "A|*.a|B" gives "A (*.a)" and "B (*)".
    const bool last = i + 1 >= fields.size();
    if (last && fields[i].trimmed().isEmpty()) break;  // nothing, or a trailing '|'
    const QString patterns = qtPatterns(last ? QString() : fields[i + 1]);
    const QString name = withoutBracketedTail(fields[i]).trimmed();
    filters << (name.isEmpty() ? QStringLiteral("(%1)").arg(patterns) : QStringLiteral("%1 (%2)").arg(name, patterns));
  }
  return filters;
}

}  // namespace hl::qt
