// SPDX-License-Identifier: GPL-3.0-or-later
// TSpinEdit: an integer box that keeps whatever the user typed.
//
// Unlike QSpinBox it never clamps, never validates and never rewrites its text
// on leaving: the text is read as an integer only when the value is asked for
// (0 for text that does not read). The arrows and the Up/Down keys step the
// value by one, wrapping round at the 32-bit limits.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <cstdint>

class QToolButton;

// The pair of arrow buttons inside a spin box's right edge. Each arrow steps
// once when released over it; held down, it repeats 400 ms after the press
// and then every 100 ms while the mouse stays on it.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClick();
    void downClick();
    void arrowPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text read as an integer; minValue() when it does not read.
    std::int32_t value() const;
    // Writes the value as plain decimal, whatever maxLength() says.
    void setValue(std::int32_t value);

    std::int32_t minValue() const { return minValue_; }
    std::int32_t increment() const { return increment_; }

    // Limits typing and pasting (0: no limit); stepping ignores it.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);

    // Adds steps * increment() with 32-bit wrap-around and writes it back.
    void step(int steps);

    TSpinButton* button() const { return button_; }

    // Whether the text reads as a whole number. While it does not, the box
    // is marked (a red corner and a tooltip) since it counts as 0.
    bool isWholeNumber() const { return wholeNumber_; }
    // What the mark says: "'15m' is not a whole number: it counts as 0."
    QString notWholeNumberNote() const;

signals:
    // A typed character was refused (and the beep sounded).
    void keyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool acceptsCharacter(QChar c) const;
    void refuse();
    void textHasChanged(const QString& text);
    class LengthLimit;

    TSpinButton* button_;
    LengthLimit* lengthLimit_;
    std::int32_t minValue_ = 0;
    std::int32_t increment_ = 1;
    int maxLength_ = 0;
    bool wholeNumber_ = true;
};
