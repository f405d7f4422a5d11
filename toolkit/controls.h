// Controls of a window: the board canvas with its graphics, edit fields, bevel buttons and
// static texts. A control holds its own state; the back end shows it and is told of changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "toolkit/object.h"
#include "toolkit/raster.h"

class Window;
namespace toolkit {
struct KeptAccessibleGrid;
}

// Pen and colour state over a surface. Game code sets pen size and colour before every shape.
class Graphics final : public Object {
 public:
  explicit Graphics(Surface* surface) : surface_(surface) {}
  // Over a canvas's raster, whose cells can be painted again cheaply (Raster::CellKey).
  explicit Graphics(Raster* raster) : surface_(raster), raster_(raster) {}
  Surface* surface() const { return surface_; }
  // The raster drawn on, or nullptr for a surface that is none (a printed page).
  Raster* raster() const { return raster_; }

  int penWidth = 1;
  int penHeight = 1;
  Color foreColor{0, 0, 0};

 private:
  Surface* surface_;
  Raster* raster_ = nullptr;
};

// The handler of one control event: "Action" takes nothing; "MouseDown" takes canvas x, y and
// returns whether it claims the pointer; "MouseMove" takes canvas x, y.
using EventHandler = std::variant<std::function<void()>, std::function<bool(int, int)>, std::function<void(int, int)>>;

enum class ControlKind { Canvas, EditField, BevelButton, StaticText };

class Control : public Object {
 public:
  virtual ControlKind kind() const = 0;

  std::string name;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool enabled = true;
  bool visible = true;
  std::string helpTag;
  std::string accessibleName;  // for assistive technology; empty for the toolkit's own
  std::string accessKey;       // presses the button from anywhere in the window (toolkit/keyboard.h)
  Window* window = nullptr;
  std::map<std::string, EventHandler, std::less<>> handlers;  // by event name
};

// The board canvas. Its pixels are retained: what is drawn stays until drawn over, and the back
// end shows them as they are. The raster is made when the control gets its size.
class Canvas final : public Control {
 public:
  ControlKind kind() const override { return ControlKind::Canvas; }

  // (Re)creates the pixel buffer for the current width and height at the given device scale.
  void allocate(double scale = 1, Raster::Drawing drawing = Raster::Drawing::Deferred);

  // Where the picture's thin lines repeat, so that a fractional device scale keeps them even
  // (see Raster); set before the window is built.
  PixelGrid pixelGrid;
  Raster* raster() { return raster_.get(); }
  Graphics* graphics() { return graphics_.get(); }
  // Keeps a copy of the picture as it is now, and puts the copy back: work that the user stops
  // leaves the canvas as it found it. The copy's storage stays for the next one, so that taking
  // it allocates nothing after the first time.
  void savePicture();
  void restorePicture();
  // The cells that assistive technology reads (toolkit/accessible_host.h), or nullptr.
  std::shared_ptr<toolkit::KeptAccessibleGrid> accessibleGrid;

 private:
  std::unique_ptr<Raster> raster_;
  std::unique_ptr<Graphics> graphics_;
  Raster::Picture savedPicture_;
};

class EditField final : public Control {
 public:
  ControlKind kind() const override { return ControlKind::EditField; }
  std::string text;
  bool multiline = false;
  std::string fontName;
  int fontSize = 0;
};

class BevelButton final : public Control {
 public:
  ControlKind kind() const override { return ControlKind::BevelButton; }
  // What the button shows. Its other settings (caption alignment and placement, icon, value,
  // menu value, italic, underline) are taken by their setters and change nothing: every button
  // of the game is a plain push button with a centred caption.
  std::string caption;
  std::string textFont;
  int textSize = 0;
  bool bold = false;
};

class StaticText final : public Control {
 public:
  ControlKind kind() const override { return ControlKind::StaticText; }
  std::string text;
  std::string fontName;
  int fontSize = 0;
};
