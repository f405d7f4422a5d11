// Files dropped on the main window: one local file is taken and reaches the window's drop event
// from the event loop once the drop is done; anything else, and any drop while a handler runs,
// is refused.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "qt_fixture.h"

namespace {

QMimeData* files(const QStringList& paths) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& p : paths) urls.push_back(p.startsWith("http") ? QUrl(p) : QUrl::fromLocalFile(p));
  data->setUrls(urls);
  return data;
}

// Offers the data to the widget as a drag entering it and then as a drop; whether each was taken.
std::pair<bool, bool> dragAndDrop(QWidget* target, QMimeData* data) {
  const QPoint at(20, 20);
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  delete data;
  return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace

TEST_F(QtTest, OneDroppedFileReachesTheMainWindowFromTheEventLoop) {
  ProbeWindow& w = probe();
  QWidget* top = peerOf(w).widget();

  EXPECT_EQ(dragAndDrop(top, files({"/tmp/Rätsel 1.sdk"})), std::make_pair(true, true));
  EXPECT_TRUE(w.dropped.empty()) << "the drop event ran inside the drop";
  settle();
  EXPECT_EQ(w.dropped, std::vector<std::string>{"/tmp/Rätsel 1.sdk"});

  w.dropped.clear();
  EXPECT_EQ(dragAndDrop(top, files({"/tmp/a.sdk", "/tmp/b.sdk"})), std::make_pair(false, false));
  EXPECT_EQ(dragAndDrop(top, files({"https://example.org/a.sdk"})), std::make_pair(false, false));
  settle();
  EXPECT_TRUE(w.dropped.empty());
}

TEST_F(QtTest, NoDropIsTakenWhileAHandlerRuns) {
  ProbeWindow& w = probe();
  QWidget* top = peerOf(w).widget();
  std::pair<bool, bool> during{true, true};
  w.onAction = [&] {
    during = dragAndDrop(top, files({"/tmp/a.sdk"}));
    settle();
  };
  qobject_cast<QPushButton*>(widgetOf(w, "Button1"))->click();
  settle();
  EXPECT_EQ(during, std::make_pair(false, false));
  EXPECT_TRUE(w.dropped.empty());
}
