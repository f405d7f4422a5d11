// The file dialogs' list in German: sizes and dates as a German desktop writes them, whatever
// language the desktop itself speaks.
#pragma once

#include <QIdentityProxyModel>

class GermanFileDetails final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};
