// The program as a desktop sees it: its name tied to its desktop entry, its windows' icon, the
// About window as the main window's transient, and the About text whole inside its field in the
// program's font.
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QWindow>
#include <cstring>

#include "app/fenster2.h"
#include "model/fenster1.h"
#include "qt/qt_fixture.h"
#include "toolkit/controls.h"

namespace {

TEST_F(QtTest, ProgramNameAndDesktopEntryNameEachOther) {
  EXPECT_EQ(QGuiApplication::applicationName(), "BrovaneSudoku");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "BrovaneSudoku");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.brovanesudoku.BrovaneSudoku");

  // The entry of that name exists and claims the windows whose class is the program's name.
  QFile entry(BSUDOKU_DESKTOP_DIR "/" + QGuiApplication::desktopFileName() + ".desktop");
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << entry.fileName().toStdString();
  const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
  EXPECT_TRUE(lines.contains("StartupWMClass=" + QGuiApplication::applicationName()));
  EXPECT_TRUE(lines.contains("Name=" + QGuiApplication::applicationDisplayName()));
}

// The windows' icon, which the program carries as ready pixels, shows the desktop icons exactly as
// they show when read from their PNG files: at each of their sizes and scaled to smaller ones.
TEST_F(QtTest, WindowIconShowsTheDesktopIconsPixels) {
  QIcon fromFiles;
  for (const int size : {48, 128, 256}) {
    fromFiles.addFile(BSUDOKU_DESKTOP_DIR "/icons/bsudoku-" + QString::number(size) + ".png", QSize(size, size));
  }
  const QIcon shown = QGuiApplication::windowIcon();
  EXPECT_EQ(shown.availableSizes(), fromFiles.availableSizes());
  for (const int size : {48, 128, 256, 16, 32}) {
    const QImage expected = fromFiles.pixmap(QSize(size, size)).toImage();
    const QImage actual = shown.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(actual.size(), QSize(size, size)) << size;
    ASSERT_EQ(actual.format(), expected.format()) << size;
    EXPECT_EQ(std::memcmp(actual.constBits(), expected.constBits(), static_cast<std::size_t>(expected.sizeInBytes())),
              0)
        << "the pixels at " << size;
  }
}

TEST_F(QtTest, AboutWindowIsTheMainWindowsTransientAndLeavesItUsable) {
  Fenster1& main = Fenster1::instance();
  settle();
  RuntimeShowWindow(&Fenster2::instance());
  settle();
  QWidget* about = peerOf(Fenster2::instance()).widget();
  QWidget* mainWidget = peerOf(main).widget();
  ASSERT_NE(about->windowHandle(), nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowHandle()->transientParent(), mainWidget->windowHandle());
  EXPECT_EQ(mainWidget->windowHandle()->transientParent(), nullptr);
  // Not modal, and not the main window's child widget: the two keep their own lifetimes.
  EXPECT_EQ(about->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(about->parentWidget(), nullptr);
}

TEST_F(QtTest, AboutTextLaidOutInTheProgramsFontFitsItsField) {
  Fenster1::instance();
  RuntimeShowWindow(&Fenster2::instance());
  settle();
  Fenster2& window = Fenster2::instance();
  auto* label = qobject_cast<QLabel*>(widgetOf(window, "StaticText1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->geometry(), QRect(20, 14, 334, 150));
  EXPECT_EQ(label->text(),
            QString::fromStdString(static_cast<StaticText*>(window.control("StaticText1"))->text).replace('\r', '\n'));

  // Laid out as the label draws it: words wrap at the field's width, a word longer than a line
  // runs past the right edge and is cut there, lines below the field are cut off.
  const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                         int(label->alignment()) | Qt::TextWordWrap, label->text());
  const std::string font =
      QFontInfo(label->font()).family().toStdString() + " " + std::to_string(label->font().pixelSize()) + "px";
  EXPECT_LE(needed.height(), label->height()) << "the text needs " << needed.height() << " pixels in " << font;
  EXPECT_LE(needed.width(), label->width())
      << "a word runs " << needed.width() - label->width() << " pixels past the field in " << font;
  EXPECT_LE(label->heightForWidth(label->width()), label->height());
}

TEST_F(QtTest, AboutWindowKeepsItsSizeDrawsItsColourAndEscClosesIt) {
  Fenster1& main = Fenster1::instance();
  RuntimeShowWindow(&Fenster2::instance());
  settle();
  QtWindowPeer& about = peerOf(Fenster2::instance());
  // Never smaller than its content: 377 × 206.
  EXPECT_EQ(about.content()->minimumSize(), QSize(377, 206));
  about.widget()->resize(100, 80);
  settle();
  EXPECT_EQ(about.content()->size(), QSize(377, 206));
  // Both windows' lists give white; the content areas are white where no control lies.
  for (QtWindowPeer* peer : {&about, &peerOf(main)}) {
    const QImage drawn = peer->content()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(Qt::white)) << peer->window().title;
  }
  // Esc closes it, as the user's close does: the window goes; the main window stays.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(about.widget(), &esc);
  settle();
  EXPECT_EQ(RuntimeGetImplicitWindow("Fenster2"), nullptr);
  EXPECT_TRUE(peerOf(main).widget()->isVisible());
  EXPECT_TRUE(main.edit_mode) << "the Esc reached the main window";
}

}  // namespace
