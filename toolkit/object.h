// The toolkit's small object model: every window, control, menu item, dialog and page-setup
// object is an Object of a Class that is found by its name (classes.h).
#pragma once

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};
