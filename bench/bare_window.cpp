// bsudoku-bare-window: the least a Qt Widgets program does to put a window on the screen, built
// with the game's compiler and flags. bench/startup.sh measures the game's start against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.show();
  return QApplication::exec();
}
