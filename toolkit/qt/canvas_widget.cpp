// Painting and pointer input of the canvas widget.
#include "toolkit/qt/canvas_widget.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/accessible_host.h"
#include "toolkit/controls.h"
#include "toolkit/host.h"

CanvasWidget::CanvasWidget(Canvas& canvas, long long& frames, QWidget* parent)
    : QWidget(parent), canvas_(&canvas), frames_(frames) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setToolTip(QString::fromStdString(canvas.helpTag));
}

bool CanvasWidget::present(bool immediately) {
  if (canvas_ == nullptr || canvas_->raster() == nullptr || !canvas_->raster()->takeDirty()) return false;
  fresh_ = true;
  if (immediately) {
    repaint();
  } else {
    update();
  }
  return true;
}

void CanvasWidget::showHelpTag() {
  if (canvas_ == nullptr) return;
  const QString tip = QString::fromStdString(canvas_->helpTag);
  setToolTip(tip);
  if (QToolTip::isVisible() && underMouse()) {
    if (tip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(QCursor::pos(), tip, this);
    }
  }
}

std::optional<QPoint> CanvasWidget::deviceOrigin(const QPointF& deviceOffset) const {
  const Raster* raster = canvas_ ? canvas_->raster() : nullptr;
  if (raster == nullptr || std::abs(devicePixelRatioF() - raster->scale()) > 1e-3) return std::nullopt;
  // The device pixel where the widget begins, which a fractional scale may put inside a pixel.
  return QPoint(static_cast<int>(std::floor(deviceOffset.x() + 0.5)),
                static_cast<int>(std::floor(deviceOffset.y() + 0.5)));
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const Raster* raster = canvas_ ? canvas_->raster() : nullptr;
  if (raster == nullptr) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  // The raster's own pixels, wrapped and not copied: they are 0xFFRRGGBB, row by row.
  QImage image(reinterpret_cast<const uchar*>(raster->data()), raster->deviceWidth(), raster->deviceHeight(),
               static_cast<qsizetype>(raster->deviceWidth()) * 4, QImage::Format_RGB32);
  // Where the widget's top-left corner lands among the device pixels being painted.
  const QTransform toDevice = p.deviceTransform();
  const QPointF offset = toDevice.map(QPointF(0, 0));
  const std::optional<QPoint> origin = toDevice.type() <= QTransform::TxScale ? deviceOrigin(offset) : std::nullopt;
  if (origin) {
    // Device pixel for device pixel, from a whole device pixel: nothing is resampled. White
    // first, for the sliver of a device pixel that a fractional scale may leave at an edge.
    p.fillRect(rect(), Qt::white);
    const qreal ratio = devicePixelRatioF();
    p.scale(1 / ratio, 1 / ratio);
    p.drawImage(QPointF(origin->x() - offset.x(), origin->y() - offset.y()), image);
  } else {
    // A screen of another scale than the raster's (the window moved to it): Qt scales the picture.
    image.setDevicePixelRatio(raster->scale());
    p.drawImage(QPoint(0, 0), image);
  }
  if (fresh_) {
    fresh_ = false;
    ++frames_;
  }
  if (hasFocus() && keyboardUsed_) paintCursor(p);
}

void CanvasWidget::cursorMoved(bool byKey) {
  if (byKey) keyboardUsed_ = true;
  update();
}

void CanvasWidget::paintCursor(QPainter& p) {
  // On the selected cell the game's own selection frame shows the cursor.
  const toolkit::KeptAccessibleGrid* kept = canvas_ != nullptr ? canvas_->accessibleGrid.get() : nullptr;
  if (kept == nullptr || !kept->grid.cellRect || !toolkit::inside(kept->grid, kept->cursor) ||
      kept->cursor == kept->selection)
    return;
  const AccessibleRect r = kept->grid.cellRect(kept->cursor.row, kept->cursor.column);
  p.resetTransform();
  // In logical pixels, so that the frame keeps its width at every scale; it lies just inside
  // the cell, over the picture, and leaves the picture's own pixels as they are.
  const qreal width = 2;
  QPen pen(palette().color(QPalette::Highlight), width);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(r.x + width / 2, r.y + width / 2, r.width - width, r.height - width));
}

void CanvasWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) keyboardUsed_ = true;
  update();
}

void CanvasWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void CanvasWidget::showEvent(QShowEvent*) {
  QWindow* handle = window()->windowHandle();
  if (handle == nullptr || handle == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = handle;
  watched_->installEventFilter(this);
}

bool CanvasWidget::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
    pointer_ = static_cast<QMouseEvent*>(event)->position();
  }
  return false;
}

QPoint CanvasWidget::canvasPoint(QPointF pos) const {
  const Raster* raster = canvas_->raster();
  const qreal ratio = devicePixelRatioF();
  const QPointF inWindow = mapTo(window(), QPointF(0, 0));
  // The window's own position of the same pointer, where it is this one unrounded.
  if (pointer_) {
    const QPointF exact = *pointer_ - inWindow;
    if (std::abs(exact.x() - pos.x()) <= 0.501 && std::abs(exact.y() - pos.y()) <= 0.501) pos = exact;
  }
  const QPointF offset = inWindow * ratio;
  if (const std::optional<QPoint> origin = raster ? deviceOrigin(offset) : std::nullopt) {
    // The device pixel under the pointer, in the raster as paintEvent places it; a pointer on
    // a whole device pixel may arrive a rounding error below it.
    const double x = pos.x() * ratio + offset.x() - origin->x();
    const double y = pos.y() * ratio + offset.y() - origin->y();
    return QPoint(raster->logicalX(static_cast<int>(std::floor(x + 1e-3))),
                  raster->logicalY(static_cast<int>(std::floor(y + 1e-3))));
  }
  return QPoint(std::clamp(static_cast<int>(std::floor(pos.x())), 0, std::max(width() - 1, 0)),
                std::clamp(static_cast<int>(std::floor(pos.y())), 0, std::max(height() - 1, 0)));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (canvas_ == nullptr) return;
  keyboardUsed_ = false;
  const QPoint at = canvasPoint(event->position());
  toolkit::dispatchMouseDown(*canvas_, at.x(), at.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  if (canvas_ == nullptr) return;
  const QPointF pos = event->position();
  if (!rect().contains(pos.toPoint())) return;
  const QPoint at = canvasPoint(pos);
  toolkit::dispatchMouseMove(*canvas_, at.x(), at.y());
}
