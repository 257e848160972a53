// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table picture: the ruled table of TV channels, 512 x 2142
// pixels, painted from the table data whenever a part of it is exposed.
// Nothing is drawn ahead, so creating the window costs next to nothing.
//
// Its rows can be chosen with the mouse or the keyboard (Up, Down, Page Up,
// Page Down, Home, End); a double click or Enter on a channel row picks the
// channel's middle frequency. Until a row is chosen the picture is exactly
// the printed table.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class ChannelTableView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 2142;

    explicit ChannelTableView(QWidget* parent = nullptr);

    // Pixel columns of the vertical rules, left frame to right frame.
    static QList<int> ColumnRules();
    // The seven column headings as plain text, a heading spanning two
    // columns repeated in front of each ("Carrier frequency, Video MHz").
    static QStringList ColumnHeadings();
    // Pixel rows of the horizontal rules: the top frame, the rule below the
    // heading, then the rule below each table row (the last is the bottom frame).
    static QList<int> RowRules();

    // The chosen table row (an index into ChannelTableRows()), or -1.
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);
    // Where a table row lies in the picture, between its rules.
    static QRect RowRect(int row);
    // The table row at a point of the picture, or -1 (heading, outside).
    static int RowAt(const QPoint& point);

    // Picks the row as a double click would: a channel row emits its middle
    // frequency, other rows do nothing. Returns whether it picked.
    bool pick(int row);

signals:
    void currentRowChanged(int row);
    // A channel was picked: its middle frequency in whole MHz, and the
    // channel as the table names it ("21", "S11"; empty for a row without a name).
    void channelPicked(int megahertz, const QString& channel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int currentRow_ = -1;
};
