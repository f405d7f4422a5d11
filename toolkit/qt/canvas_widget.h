// The widget that shows a Canvas control: its retained raster as it is, one raster pixel on one
// device pixel of the screen, with the pointer events passed on to the canvas's handlers in
// logical canvas pixels.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>

class Canvas;
class QPainter;

class CanvasWidget final : public QWidget {
 public:
  // `frames` counts the paints that showed pixels not shown before.
  CanvasWidget(Canvas& canvas, long long& frames, QWidget* parent);

  // Presents the raster if it changed since it was last presented: at once (inside a running
  // handler) or with the next paint (back in the event loop). Returns whether it had changed.
  bool present(bool immediately);
  // Stops every use of the canvas, whose window is going away.
  void detach() { canvas_ = nullptr; }
  // The canvas shown, or nullptr once detached.
  Canvas* canvas() const { return canvas_; }
  // The help tag changed: the tooltip follows, also while it is shown.
  void showHelpTag();
  // The keyboard cursor of the canvas's grid moved: its frame is drawn anew. Moved by a key, the
  // frame shows from now on, until the next click.
  void cursorMoved(bool byKey);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The keyboard cursor's frame shows while the canvas has the focus.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Watches the pointer on the window: Qt hands widgets pointer positions rounded to whole
  // logical pixels, while the window gets them as the window system gave them, which on a
  // fractional scale tells the device pixel under the pointer.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The device pixel, in the window's pixels, where the raster's top-left pixel is shown, given
  // the device position of the widget's top-left corner; nothing when the screen's scale is not
  // the raster's.
  std::optional<QPoint> deviceOrigin(const QPointF& deviceOffset) const;
  // The canvas pixel under a pointer position in the widget, inside the canvas.
  QPoint canvasPoint(QPointF pos) const;
  // Draws the keyboard cursor's frame over the picture, around the cell under the cursor.
  void paintCursor(QPainter& p);

  Canvas* canvas_;
  long long& frames_;
  bool fresh_ = false;  // pixels are waiting for their paint
  QPointer<QWindow> watched_;
  std::optional<QPointF> pointer_;  // the last pointer position the window got, in its pixels
  // The keyboard is in use on the canvas: a key moved its cursor, or Tab brought the focus, after
  // the last click.
  bool keyboardUsed_ = false;
};
