// The file dialogs' list in German.
#include "toolkit/qt/file_details.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of a file dialog's detailed list: name, size, type, date of the last change.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QVariant GermanFileDetails::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || files == nullptr || (index.column() != kSizeColumn && index.column() != kDateColumn)) {
    return QIdentityProxyModel::data(index, role);
  }
  const QModelIndex source = mapToSource(index);
  const QLocale german(QLocale::German, QLocale::Germany);
  if (index.column() == kSizeColumn) {
    // Folders show no size, as before.
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return german.formattedDataSize(files->size(source));
  }
  return german.toString(files->lastModified(source), QLocale::ShortFormat);
}
