// The question for a whole number within a range, such as which puzzle of a collection to load.
// The number is taken as typed: one outside the range is said to be so, and the question stays
// open until a number within it is given or the user cancels. (A spin box would cut a typed
// number to fit, and load another puzzle than the one asked for.) A button "Zufällig" puts a
// number drawn at random from the range in the line, for the user to confirm.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class NumberDialog final : public QDialog {
 public:
  NumberDialog(QWidget* parent, const QString& title, const QString& text, int minimum, int maximum);

  // The number given, once the dialog was accepted.
  std::optional<int> number() const { return number_; }
  // What the dialog says of the number typed; empty while nothing is wrong.
  QString problem() const;

  void accept() override;

 private:
  void drawRandom();

  QLineEdit* edit_;
  QPushButton* random_;
  QLabel* problem_;
  int minimum_;
  int maximum_;
  std::optional<int> number_;
};
