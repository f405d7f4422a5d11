// Menu items as assistive technology sees them. A menu item's text carries its command key after
// a tab, and the game's captions carry trailing blanks that line the keys up; a screen reader
// that spoke that text would read the blanks and the key as part of the name. Here an item is
// named by its caption alone, the key comes as its key binding, and each menu is named by its
// heading, so that a screen reader says which menu opened.
#pragma once

class QAccessibleInterface;
class QMenu;
class QObject;
class QString;

namespace accessible_menu {

// The interface of an item of a menu or of the menu bar, for the application's accessibility
// factory: Qt asks for it before it builds an item of its own. nullptr for any other object.
QAccessibleInterface* itemInterface(const QString& className, QObject* object);
// Gives the menu the name of its heading ("&Ablage" is named "Ablage"), now and whenever the
// heading changes.
void nameByHeading(QMenu& menu);
// A caption as it is spoken: without its command key, mnemonic markers and padding blanks.
QString spokenCaption(const QString& text);

}  // namespace accessible_menu
