// The Qt back end's dialogs as a German desktop shows them: message boxes wide enough for their
// title, the number question, and file dialogs that list sizes and dates in German, give a typed
// name the game file's extension and offer the game's places in their sidebar.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "model/fenster1.h"
#include "qt/qt_fixture.h"
#include "toolkit/qt/number_dialog.h"

namespace {

std::vector<std::string> urls(const QList<QUrl>& list) {
  std::vector<std::string> out;
  for (const QUrl& url : list) out.push_back(url.toString().toStdString());
  return out;
}

// Runs `inside` on the modal dialog that `open` shows, once it is up.
void withModal(const std::function<void(QWidget*)>& inside, const std::function<void()>& open) {
  bool done = false;
  std::function<void()> poll = [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      done = true;
      QPointer<QWidget> shown = modal;
      inside(modal);
      // A check that failed inside returned before it closed the dialog; closed here, the
      // failure is reported instead of the run waiting for the dialog for ever.
      if (shown && QApplication::activeModalWidget() == shown) shown->close();
      return;
    }
    QTimer::singleShot(10, poll);
  };
  QTimer::singleShot(0, poll);
  open();
  EXPECT_TRUE(done) << "no dialog showed";
}

TEST_F(QtTest, MessageBoxesAreWideEnoughForTheTitleTheWindowManagerShows) {
  Fenster1::instance();
  settle();
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"Gelöst ...", [] { RuntimeMsgBox("Gelöst ..."); }},
      {"the new-game question, with no title of its own", [] { VB_RuntimeMsgBox("Neues Spiel?", 273, ""); }},
  };
  for (const Case& c : cases) {
    withModal(
        [&](QWidget* box) {
          QFont bold = box->font();
          bold.setBold(true);
          // "BrovaneSudoku" either way: the main window's title, or the program's name.
          const int title = QFontMetrics(bold).horizontalAdvance("BrovaneSudoku");
          EXPECT_GE(box->width(), title + 100) << c.what;
          static_cast<QMessageBox*>(box)->reject();
        },
        c.open);
  }
}

TEST_F(QtTest, TheNumberQuestionTakesANumberAsTypedAndRefusesOneOutOfRange) {
  Fenster1::instance();
  settle();
  // Each number typed in turn, and what the question says of it before the next.
  const struct {
    QString typed, problem;
  } kTyped[] = {
      {"100001", "100001 liegt nicht im Bereich von 1 bis 100000. Bitte geben Sie eine Zahl von 1 bis 100000 ein."},
      {"99999999999999999999999", "99999999999999999999999 liegt nicht im Bereich von 1 bis 100000."},
      {"0", "0 liegt nicht im Bereich"},
      {"", "Bitte geben Sie eine Zahl von 1 bis 100000 ein."},
      {"100000", ""},
  };
  std::optional<int> chosen;
  withModal(
      [&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        for (const auto& t : kTyped) {
          edit->setText(t.typed);
          static_cast<QDialog*>(modal)->accept();  // as OK and Return do
          if (t.problem.isEmpty()) break;
          EXPECT_TRUE(modal->isVisible()) << t.typed.toStdString();
          const QString said = static_cast<NumberDialog*>(modal)->problem();
          EXPECT_TRUE(said.startsWith(t.problem)) << said.toStdString();
          // A screen reader hears it: the line is a notification whose name is what it says.
          bool notified = false;
          for (QLabel* label : modal->findChildren<QLabel*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
            notified =
                notified || (label->isVisible() && iface != nullptr && iface->role() == QAccessible::Notification &&
                             iface->text(QAccessible::Name) == said);
          }
          EXPECT_TRUE(notified) << t.typed.toStdString();
        }
      },
      [&] { chosen = backend().askNumber("Welches Rätsel (1 bis 100000)?", 1, 100000); });
  EXPECT_EQ(chosen, 100000);
  // Letters are not taken at all.
  withModal(
      [&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        edit->insert("2");
        edit->insert("a");
        EXPECT_EQ(edit->text(), "2");
        static_cast<QDialog*>(modal)->reject();
      },
      [&] { chosen = backend().askNumber("Welches Rätsel (1 bis 3)?", 1, 3); });
  EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(QtTest, TheNumberQuestionDrawsANumberInRangeForTheUserToConfirm) {
  Fenster1::instance();
  settle();
  struct Case {
    int minimum, maximum;
    bool confirm;  // Return after the draws, else Cancel
  };
  const Case cases[] = {{1, 3, true}, {1, 3, false}, {7, 7, true}, {1, 100000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minimum << " bis " << c.maximum << (c.confirm ? ", OK" : ", Abbrechen"));
    std::optional<int> chosen = -1;
    QString shown;
    withModal(
        [&](QWidget* modal) {
          auto* edit = modal->findChild<QLineEdit*>();
          QPushButton* random = nullptr;
          for (auto* b : modal->findChildren<QPushButton*>()) {
            if (b->text() == "&Zufällig") random = b;
          }
          ASSERT_NE(edit, nullptr);
          ASSERT_NE(random, nullptr);
          EXPECT_EQ(random->accessibleName(), "Zufällig");
          // Each press draws anew, another number where the range has one, and leaves the
          // question open.
          for (int i = 0; i < 30; ++i) {
            const QString before = edit->text();
            random->click();
            const int n = edit->text().toInt();
            EXPECT_TRUE(n >= c.minimum && n <= c.maximum) << edit->text().toStdString();
            if (c.minimum < c.maximum) {
              EXPECT_NE(edit->text(), before);
            }
            EXPECT_TRUE(modal->isVisible());
          }
          shown = edit->text();
          if (c.confirm) {
            // Return goes to the line the number is in, and confirms it.
            EXPECT_EQ(modal->focusWidget(), edit);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
          } else {
            static_cast<QDialog*>(modal)->reject();
          }
        },
        [&] { chosen = backend().askNumber("Welches Rätsel?", c.minimum, c.maximum); });
    EXPECT_EQ(chosen, c.confirm ? std::optional<int>(shown.toInt()) : std::nullopt);
  }
}

TEST_F(QtTest, TheOpenDialogOffersItsPlacesInTheSidebarBesideQtsOwnAndForgetsThemAfterwards) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("Rätsel"));
  const QUrl place = QUrl::fromLocalFile(folder.filePath("Rätsel"));
  // Qt keeps the sidebar in settings shared by every Qt program of the user: the test keeps
  // them in a folder of its own, so that a place that stayed behind lands nowhere else.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("einstellungen"));
  struct Settings {
    ~Settings() {
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                         QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
  } restore;
  // Qt's own places, as a dialog without places of the game shows them.
  const auto qtsOwn = [] {
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog, true);
    return plain.sidebarUrls();
  };
  const QList<QUrl> before = qtsOwn();
  ASSERT_FALSE(before.isEmpty());
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.initialFolder = folder.path().toStdString();
  request.places = {folder.filePath("Rätsel").toStdString()};
  withModal(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(urls(dialog->sidebarUrls()), urls(before + QList<QUrl>{place}));
        // Shown by its folder's name.
        auto* sidebar = dialog->findChild<QListView*>("sidebar");
        ASSERT_NE(sidebar, nullptr);
        const QAbstractItemModel* model = sidebar->model();
        ASSERT_EQ(model->rowCount(), before.size() + 1);
        EXPECT_EQ(model->index(model->rowCount() - 1, 0).data().toString(), "Rätsel");
        dialog->reject();
      },
      [&] { backend().fileDialog(request); });
  // The place is not kept for the next dialog, of this program or any other.
  EXPECT_EQ(urls(qtsOwn()), urls(before));
}

TEST_F(QtTest, SaveDialogGivesATypedNameTheGameFilesExtensionAndListsSizesAndDatesInGerman) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile old(folder.filePath("alt.BSUD"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(99, '0'));
  old.close();
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = "Speichern Sie Ihr Spiel ...";
  request.initialFolder = folder.path().toStdString();
  request.suggestedName = "Bsudoku.BSUD";

  struct Case {
    QString typed, saved;
  };
  const Case cases[] = {
      {"meinspiel", "meinspiel.BSUD"},
      {"spiel.txt", "spiel.txt"},
      {"Mein Spiel.bsud", "Mein Spiel.bsud"},
  };
  QString size, date;
  for (const Case& c : cases) {
    std::optional<std::string> chosen;
    withModal(
        [&](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          ASSERT_NE(dialog, nullptr);
          // The list fills from a thread of its own: wait for the old file's row.
          auto* list = dialog->findChild<QTreeView*>("treeView");
          ASSERT_NE(list, nullptr);
          for (int i = 0; i < 200 && size.isEmpty(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QAbstractItemModel* model = list->model();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
              const QModelIndex name = model->index(row, 0, list->rootIndex());
              if (name.data().toString() != "alt.BSUD") continue;
              size = model->index(row, 1, list->rootIndex()).data().toString();
              date = model->index(row, 3, list->rootIndex()).data().toString();
            }
          }
          auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
          ASSERT_NE(name, nullptr);
          name->setText(c.typed);
          static_cast<QDialog*>(dialog)->accept();  // as the "Speichern" button does
        },
        [&] { chosen = backend().fileDialog(request); });
    ASSERT_TRUE(chosen.has_value()) << c.typed.toStdString();
    EXPECT_EQ(QString::fromStdString(*chosen), folder.filePath(c.saved));
  }
  EXPECT_EQ(size, "99 Bytes");  // "99 bytes" in Qt's own words
  EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d\d \d\d:\d\d$)").match(date).hasMatch()) << date.toStdString();
}

TEST_F(QtTest, FileDialogsOfferTheGamesKindsOfFileAndNeitherDeleteNorRenameNorMakeFolders) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QDir(folder.path()).mkdir("Ordner");
  QFile file(folder.filePath("alt.BSUD"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.initialFolder = folder.path().toStdString();
  request.filters = {"Spieldateien (*.BSUD)"};
  withModal(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Spieldateien (*.BSUD)", "Alle Dateien (*)"}));
        auto* list = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(list, nullptr);
        // A question that opens is noted and answered "Nein", so that it holds nothing up.
        QStringList asked;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (box == nullptr) return;
          asked << box->text();
          if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
          box->close();
        });
        guard.start(20);
        // Delete and F2 on each entry, the folder and the file, once the list has filled.
        for (const QString name : {"Ordner", "alt.BSUD"}) {
          // The list fills from a thread of its own: waited for by the clock, as a busy machine
          // may take a while, and not by a number of rounds, which pass at once while nothing
          // is there to handle.
          QModelIndex entry;
          QElapsedTimer waited;
          waited.start();
          while (!entry.isValid() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QAbstractItemModel* model = list->model();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
              const QModelIndex at = model->index(row, 0, list->rootIndex());
              if (at.data().toString() == name) entry = at;
            }
            if (!entry.isValid()) QThread::msleep(5);
          }
          ASSERT_TRUE(entry.isValid()) << name.toStdString();
          list->setCurrentIndex(entry);
          for (const int key : {Qt::Key_Delete, Qt::Key_F2}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(list, &press);
            QCoreApplication::processEvents();
          }
        }
        EXPECT_TRUE(asked.isEmpty()) << asked.join(" / ").toStdString();
        for (const char* button : {"newFolderButton"}) {
          auto* b = dialog->findChild<QWidget*>(button);
          EXPECT_TRUE(b == nullptr || !b->isEnabled()) << button;
        }
        dialog->reject();
      },
      [&] { backend().fileDialog(request); });
  EXPECT_TRUE(QFileInfo(folder.filePath("alt.BSUD")).isFile());
  EXPECT_TRUE(QFileInfo(folder.filePath("Ordner")).isDir());
}

}  // namespace
