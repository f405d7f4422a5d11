// The members of the controls: a canvas's pixels and the graphics that draw on them.
#include "toolkit/controls.h"

void Canvas::allocate(double scale, Raster::Drawing drawing) {
  raster_ = std::make_unique<Raster>(width, height, scale, pixelGrid, drawing);
  graphics_ = std::make_unique<Graphics>(raster_.get());
  pictureSaved_ = false;
}

void Canvas::savePicture() {
  if (!raster_) return;
  raster_->keepPicture(savedPicture_);
  pictureSaved_ = true;
}

void Canvas::restorePicture() {
  if (raster_ && pictureSaved_) raster_->putPicture(savedPicture_);
}
