// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QValidator>
#include <algorithm>

#include "calc/InputNotes.h"
#include "calc/NumberText.h"
#include "ui/common/InputMark.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/WindowFont.h"

namespace {

// Layout of the arrow pair inside the box, in 96-dpi pixels: 15 wide, 5 less
// high than the box, 3 from its right edge and 2 from its top; the text
// stops 2 pixels before the arrows.
constexpr int kArrowWidth = 15;
constexpr int kArrowRightInset = 3;
constexpr int kArrowTopInset = 2;
constexpr int kArrowHeightShortfall = 5;
constexpr int kTextGap = 2;

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name, const QString& accessibleName)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kFirstRepeatMs);
    button->setAutoRepeatInterval(kRepeatMs);
    return button;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent),
      up_(MakeArrow(this, Qt::UpArrow, "UpButton", tr("step up"))),
      down_(MakeArrow(this, Qt::DownArrow, "DownButton", tr("step down")))
{
    // A held arrow "clicks" on every repeat and once more on release over it.
    connect(up_, &QToolButton::clicked, this, &TSpinButton::upClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::downClick);
    connect(up_, &QToolButton::pressed, this, &TSpinButton::arrowPressed);
    connect(down_, &QToolButton::pressed, this, &TSpinButton::arrowPressed);
}

void TSpinButton::resizeEvent(QResizeEvent*)
{
    const int upperHalf = height() / 2;
    up_->setGeometry(0, 0, width(), upperHalf);
    down_->setGeometry(0, upperHalf, width(), height() - upperHalf);
}

// Keeps typed and pasted text within the spin box's MaxLength. Of a paste
// that does not fit, as much as fits is inserted; typing at the limit does
// nothing. Texts the box writes itself (stepping) pass unchecked.
class TSpinEdit::LengthLimit : public QValidator {
public:
    explicit LengthLimit(TSpinEdit* edit) : QValidator(edit), edit_(edit) {}

    bool bypass = false;
    QString previous;  // the text before the change being validated

    State validate(QString& input, int& pos) const override
    {
        const int limit = edit_->maxLength();
        if (bypass || limit <= 0 || input.size() <= limit)
            return Acceptable;
        // Find the inserted run: what the new text does not share with the
        // old one at its start and end.
        const qsizetype common = std::min(previous.size(), input.size());
        qsizetype prefix = 0;
        while (prefix < common && previous[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < common - prefix && previous[previous.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const qsizetype inserted = input.size() - prefix - suffix;
        const qsizetype room = limit - (input.size() - inserted);
        if (room <= 0)
            return Invalid;
        input = input.left(prefix) + input.mid(prefix, room) + input.right(suffix);
        // prefix + room = limit - suffix: within the limit, an int.
        pos = static_cast<int>(prefix + room);
        return Acceptable;
    }

private:
    TSpinEdit* edit_;
};

TSpinEdit::TSpinEdit(QWidget* parent)
    : QLineEdit(parent), button_(new TSpinButton(this)), lengthLimit_(new LengthLimit(this))
{
    setValidator(lengthLimit_);
    connect(this, &QLineEdit::textChanged, this, &TSpinEdit::textHasChanged);
    connect(button_, &TSpinButton::upClick, this, [this] { step(1); });
    connect(button_, &TSpinButton::downClick, this, [this] { step(-1); });
    connect(button_, &TSpinButton::arrowPressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    setCursor(Qt::IBeamCursor);
    button_->setCursor(Qt::ArrowCursor);
    textHasChanged(text());
}

void TSpinEdit::textHasChanged(const QString& text)
{
    lengthLimit_->previous = text;
    const bool whole = vexno::IsWholeNumberText(text.toStdString());
    if (whole != wholeNumber_) {
        wholeNumber_ = whole;
        update();
    }
    // The tooltip quotes the text, so it follows every change.
    setToolTip(whole ? QString() : notWholeNumberNote());
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent valueChanged(this, value());
        QAccessible::updateAccessibility(&valueChanged);
        QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionChanged);
    }
}

QString TSpinEdit::notWholeNumberNote() const
{
    const QString text = this->text();
    if (text.isEmpty())
        return tr("The box is empty, which is not a whole number: it counts as 0.");
    return tr("'%1' is not a whole number: it counts as 0.").arg(text);
}

void TSpinEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (wholeNumber_)
        return;
    QPainter painter(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    PaintInputMark(painter, QPointF(frame, frame), Scaled(kInputMarkSide));
}

std::int32_t TSpinEdit::value() const
{
    return vexno::ReadSpinEditValue(text().toStdString(), minValue_);
}

void TSpinEdit::setValue(std::int32_t value)
{
    lengthLimit_->bypass = true;
    setText(QString::fromStdString(vexno::FormatInteger(value)));
    lengthLimit_->bypass = false;
}

void TSpinEdit::setMaxLength(int length)
{
    maxLength_ = length;
}

void TSpinEdit::step(int steps)
{
    // Two's complement wrap-around: 2147483647 + 1 gives -2147483648.
    const auto sum = static_cast<std::uint32_t>(value()) +
                     static_cast<std::uint32_t>(steps) * static_cast<std::uint32_t>(increment_);
    setValue(static_cast<std::int32_t>(sum));
}

bool TSpinEdit::acceptsCharacter(QChar c) const
{
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
        return true;
    return QString(c) == QString::fromStdString(vexno::DecimalSeparator());
}

void TSpinEdit::refuse()
{
    QApplication::beep();
    emit keyRefused();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    const bool plainArrow = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    if (plainArrow && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        refuse();
        event->accept();
        return;
    }
    // Control characters (Backspace, the clipboard shortcuts ...) pass; of
    // the printable ones only digits, signs and the decimal separator.
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed[0].unicode() >= 0x20 && typed[0].unicode() != 0x7F;
    // Alt or Super with a key is a command, not typing: it puts nothing into
    // the box and goes on to the window (Ctrl+Alt is AltGr on Windows).
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    if (printable && (mods & (Qt::AltModifier | Qt::MetaModifier)) && !altGr) {
        event->ignore();
        return;
    }
    const bool shortcut = (mods & Qt::ControlModifier) && !altGr;
    if (printable && !shortcut) {
        const QString separator = QString::fromStdString(vexno::DecimalSeparator());
        const bool accepted = typed == separator ||
                              std::all_of(typed.begin(), typed.end(), [this](QChar c) { return acceptsCharacter(c); });
        if (!accepted) {
            refuse();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty() &&
        !std::all_of(committed.begin(), committed.end(), [this](QChar c) { return acceptsCharacter(c); })) {
        refuse();
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int arrowWidth = Scaled(kArrowWidth);
    button_->setGeometry(width() - arrowWidth - Scaled(kArrowRightInset), Scaled(kArrowTopInset), arrowWidth,
                         height() - Scaled(kArrowHeightShortfall));
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setTextMargins(0, 0, width() - button_->x() + Scaled(kTextGap) - frame, 0);
}
