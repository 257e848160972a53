// The channel table picture: the ruled table of TV channels, 512 x 2142
// pixels, painted from the table data whenever a part of it is exposed.
// Nothing is drawn ahead, so creating the window costs next to nothing.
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

protected:
    void paintEvent(QPaintEvent* event) override;
};
