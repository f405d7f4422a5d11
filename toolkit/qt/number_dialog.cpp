// The number question: a line for digits, a line that says what is wrong, OK and Cancel.
#include "toolkit/qt/number_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/qt/accessible_canvas.h"

NumberDialog::NumberDialog(QWidget* parent, const QString& title, const QString& text, int minimum, int maximum)
    : QDialog(parent), minimum_(minimum), maximum_(maximum) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  // The dialog takes the size its lines need, again when the problem line shows or goes: the
  // texts break into lines of some forty characters, never cut off.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  const int lineWidth = fontMetrics().averageCharWidth() * 44;
  auto* question = new QLabel(text, this);
  question->setWordWrap(true);
  question->setMinimumWidth(lineWidth);
  layout->addWidget(question);
  edit_ = new QLineEdit(QString::number(minimum), this);
  // Digits only, as many as are typed: a number too large for any range is still said to be
  // outside it, never shortened.
  edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
  edit_->setMaxLength(40);
  edit_->selectAll();
  question->setBuddy(edit_);
  layout->addWidget(edit_);
  problem_ = new QLabel(this);
  // Said as well as shown: a screen reader speaks it each time it shows.
  accessible_canvas::markAsNotification(*problem_);
  problem_->setWordWrap(true);
  problem_->setMinimumWidth(lineWidth);
  problem_->hide();
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &NumberDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &NumberDialog::reject);
  // A number drawn at random is put in the line, not taken: the user sees which one and
  // confirms it, or draws again.
  random_ = buttons->addButton(QStringLiteral("&Zufällig"), QDialogButtonBox::ActionRole);
  random_->setAccessibleName(QStringLiteral("Zufällig"));
  const QString randomHint = QStringLiteral("Eine zufällige Zahl von %1 bis %2 eintragen").arg(minimum).arg(maximum);
  random_->setAccessibleDescription(randomHint);
  random_->setToolTip(randomHint);
  connect(random_, &QPushButton::clicked, this, &NumberDialog::drawRandom);
  layout->addWidget(buttons);
  // Typing again clears what was said of the last number.
  connect(edit_, &QLineEdit::textEdited, problem_, &QLabel::hide);
}

void NumberDialog::drawRandom() {
  // Another number than the one in the line, where the range has one: a press always shows
  // that it drew.
  const qint64 count = static_cast<qint64>(maximum_) - minimum_ + 1;
  if (count < 1) return;
  bool ok = false;
  const qint64 shown = edit_->text().toLongLong(&ok);
  const bool skipShown = ok && count > 1 && shown >= minimum_ && shown <= maximum_;
  qint64 drawn = minimum_ + QRandomGenerator::global()->bounded(count - (skipShown ? 1 : 0));
  if (skipShown && drawn >= shown) ++drawn;
  edit_->setText(QString::number(drawn));
  problem_->hide();
  // Back to the line, so that Return confirms the number rather than drawing again.
  edit_->setFocus();
  edit_->selectAll();
}

QString NumberDialog::problem() const { return problem_->isVisible() ? problem_->text() : QString(); }

void NumberDialog::accept() {
  const QString typed = edit_->text();
  bool ok = false;
  const qulonglong value = typed.toULongLong(&ok);
  const QString range = QStringLiteral("%1 bis %2").arg(minimum_).arg(maximum_);
  if (typed.isEmpty()) {
    problem_->setText(QStringLiteral("Bitte geben Sie eine Zahl von %1 ein.").arg(range));
  } else if (!ok || value < static_cast<qulonglong>(std::max(minimum_, 0)) ||
             value > static_cast<qulonglong>(std::max(maximum_, 0))) {
    problem_->setText(
        QStringLiteral("%1 liegt nicht im Bereich von %2. Bitte geben Sie eine Zahl von %2 ein.").arg(typed, range));
  } else {
    number_ = static_cast<int>(value);
    QDialog::accept();
    return;
  }
  problem_->hide();  // shown anew, so that it is spoken anew
  problem_->show();
  edit_->setFocus();
  edit_->selectAll();
}
