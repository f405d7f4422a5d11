// bsudoku-icon-pixels PNG OUT: writes the pixels of a desktop icon as the program's windows show
// them, 32-bit premultiplied ARGB in the machine's byte order, row after row with no gaps. Run
// when the program is built, so that its first window gets its icon without decoding a PNG.
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Aufruf: bsudoku-icon-pixels PNG AUSGABE\n", stderr);
    return 2;
  }
  QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "bsudoku-icon-pixels: %s ist kein lesbares Bild\n", argv[1]);
    return 1;
  }
  // The conversion a window icon's pixmap makes of the decoded image.
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  QFile out(QString::fromLocal8Bit(argv[2]));
  const auto rowBytes = static_cast<qint64>(image.width()) * 4;
  bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (int y = 0; written && y < image.height(); ++y) {
    written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
  }
  if (!written || !out.flush()) {
    std::fprintf(stderr, "bsudoku-icon-pixels: %s kann nicht geschrieben werden\n", argv[2]);
    return 1;
  }
  return 0;
}
