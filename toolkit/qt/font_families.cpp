// Which font families the system has, asked of the font configuration once per name.
#include "toolkit/qt/font_families.h"

#include <QFontDatabase>
#include <QHash>
#include <mutex>

bool fontFamilyAvailable(const QString& family) {
  // Asked by the widgets and by the board's glyphs, which are rendered on another thread.
  static std::mutex mutex;
  static QHash<QString, bool> known;
  const std::scoped_lock lock(mutex);
  const auto found = known.constFind(family);
  if (found != known.constEnd()) return *found;
  const bool available = QFontDatabase::hasFamily(family);
  known.insert(family, available);
  return available;
}
