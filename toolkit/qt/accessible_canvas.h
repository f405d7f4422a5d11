// A canvas with an accessible grid, as assistive technology sees it on the accessibility bus: a
// table whose cells carry the grid's names and descriptions, the game's selected cell as the
// table's selected cell and the keyboard cursor's cell as the focused one, and on each cell the press action, which
// delivers a mouse-down at the cell's centre through the event loop, as any click would be.
#pragma once

#include <vector>

class CanvasWidget;
class QLabel;
class QString;
class QWidget;

namespace accessible_canvas {

// Makes Qt build the table for every canvas widget, announce the windows' top-level widgets as
// windows (the other windows than the main one as dialogs), labels marked as notifications as
// such, and menu items by their captions; once for every application object.
void install();
// Marks a label, before it is first shown, as a notification: each time it is shown, a screen
// reader speaks its text ("notification …") and the keyboard focus stays where it is. A label
// shown in a dialog is otherwise silent.
void markAsNotification(QLabel& label);
// Gives a button, before it is first shown, the key that presses it, for a screen reader to say.
void markAccessKey(QWidget& button, const QString& key);
// The grid's cells changed (their indices, row by row from 0) or its keyboard cursor moved: the
// accessibility bus is told, if an assistive technology listens; the cell under the cursor is
// spoken when it changed or the cursor moved, if the canvas has the keyboard focus.
void announce(CanvasWidget& widget, const std::vector<int>& changedCells, bool focusMoved);
// The canvas got the keyboard focus: the cell under the cursor is focused for the screen reader.
void focusCursor(CanvasWidget& widget);

}  // namespace accessible_canvas
