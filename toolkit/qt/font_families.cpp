// Which font families the system has, asked of the font configuration once per name.
#include "toolkit/qt/font_families.h"

#include <QFontDatabase>
#include <QHash>

bool fontFamilyAvailable(const QString& family) {
  static QHash<QString, bool> known;
  const auto found = known.constFind(family);
  if (found != known.constEnd()) return *found;
  const bool available = QFontDatabase::hasFamily(family);
  known.insert(family, available);
  return available;
}
