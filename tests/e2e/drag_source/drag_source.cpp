// A drag source for the end-to-end tests, as a file manager is one: a small window titled
// "Ziehquelle" at the top right of the screen; pressing the mouse in it starts dragging the file
// named on the command line, and the program ends a few seconds after the drag.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

class Source final : public QWidget {
 public:
  explicit Source(QString file) : file_(std::move(file)) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file_)});
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    // The target asks for the file's name after the drop: answer it a while longer.
    QTimer::singleShot(3000, qApp, &QApplication::quit);
  }

 private:
  QString file_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  Source source(QString::fromLocal8Bit(argv[1]));
  source.setWindowTitle("Ziehquelle");
  source.setGeometry(680, 20, 100, 100);
  source.show();
  return QApplication::exec();
}
