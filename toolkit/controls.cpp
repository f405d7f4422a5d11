// The members of the controls: a canvas's pixels and the graphics that draw on them.
#include "toolkit/controls.h"

void Canvas::allocate(double scale, Raster::Drawing drawing) {
  raster_ = std::make_unique<Raster>(width, height, scale, pixelGrid, drawing);
  graphics_ = std::make_unique<Graphics>(raster_.get());
  savedPicture_ = {};
}

void Canvas::savePicture() {
  if (raster_) raster_->keepPicture(savedPicture_);
}

void Canvas::restorePicture() {
  if (raster_ && savedPicture_.kept()) raster_->putPicture(savedPicture_);
}
