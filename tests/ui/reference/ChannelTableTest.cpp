// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table: its data against the rules a channel plan obeys, and
// the painted picture against its frame.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <optional>

#include "ui/reference/ChannelTableData.h"
#include "ui/reference/ChannelTableView.h"

namespace {

// A number as the table prints it ("52,5", "111.25", "62") in thousandths,
// so that sums and differences compare exactly. Either separator is read;
// anything else gives no value.
std::optional<qint64> Thousandths(QStringView text)
{
    // The later of the two separators counts; with neither, indexOf gives -1 for both and the
    // whole text is the integer part. For "52,5" the separator is at 2, so the whole part is "52"
    // and the fraction is "5".
    const qsizetype separator = std::max(text.indexOf(u','), text.indexOf(u'.'));
    const QStringView whole = separator < 0 ? text : text.left(separator);
    const QStringView fraction = separator < 0 ? QStringView() : text.mid(separator + 1);
    // Refuses an empty integer part (",5"), more than three fraction digits (finer than a
    // thousandth) and a separator with nothing after it ("52,").
    if (whole.isEmpty() || fraction.size() > 3 || (separator >= 0 && fraction.isEmpty()))
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : whole) {
        if (!c.isDigit())
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    // The first fraction digit is worth 100 thousandths, the next 10, then 1. "52,5" gives 52 ×
    // 1000 + 5 × 100 = 52500; "111.25" gives 111000 + 200 + 50 = 111250.
    qint64 scale = 100;
    value *= 1000;
    for (QChar c : fraction) {
        if (!c.isDigit())
            return std::nullopt;
        value += c.digitValue() * scale;
        scale /= 10;
    }
    return value;
}

// Unit of the last printed digit of a number, in thousandths.
qint64 LastDigitUnit(const QString& text)
{
    // Each digit after the separator divides the unit by ten: "62" gives 1000, "5,72" gives 10 and
    // "111.25" gives 10.
    const qsizetype separator = std::max(text.indexOf(u','), text.indexOf(u'.'));
    qint64 unit = 1000;
    for (qsizetype i = separator < 0 ? text.size() : separator + 1; i < text.size(); ++i)
        unit /= 10;
    return unit;
}

// Both ends of a printed band width, in thousandths of a megahertz.
struct Band {
    qint64 low;
    qint64 high;
};

// "48,5 - 56,5"
std::optional<Band> ParseBandWidth(const QString& cell)
{
    // The ends must be separated by a hyphen with a space on each side, so "48,5-56,5" splits into
    // one part and gives no value.
    const QStringList ends = cell.split(QStringLiteral(" - "));
    if (ends.size() != 2)
        return std::nullopt;
    const auto low = Thousandths(ends[0]);
    const auto high = Thousandths(ends[1]);
    if (!low || !high)
        return std::nullopt;
    return Band{*low, *high};
}

// Keeps only channel rows, in table order, dropping section and split rows.
QList<ChannelTableRow> Channels()
{
    QList<ChannelTableRow> channels;
    for (const ChannelTableRow& row : ChannelTableRows()) {
        if (row.kind == ChannelTableRow::Kind::Channel)
            channels.append(row);
    }
    return channels;
}

// Both cable spellings begin with 'S': "S-1" to "S-8" and "S11" to "S40".
bool IsCable(const ChannelTableRow& row)
{
    return row.cells[ChannelColumn].startsWith(u'S');
}

int BroadcastNumber(const ChannelTableRow& row)
{
    // Cable rows get 0, which no broadcast channel has. In the tests below, 0 maps to an empty
    // band and never falls in a comma range.
    return IsCable(row) ? 0 : row.cells[ChannelColumn].toInt();
}

bool IsInk(QRgb pixel)
{
    // Anything darker than mid-light grey counts as printed ink; the red fill of PaintedTable has
    // gray below 160, so unpainted pixels count as ink too.
    return qGray(pixel) < 160;
}

QImage PaintedTable()
{
    ChannelTableView table;
    QImage image(table.size(), QImage::Format_RGB32);
    image.fill(Qt::red);  // anything left unpainted shows up
    table.render(&image);
    return image;
}

}  // namespace

class ChannelTableTest : public QObject {
    Q_OBJECT
private slots:
    void rowsComeInPrintedOrder();
    void bandFollowsChannelNumber_data();
    void bandFollowsChannelNumber();
    void frequenciesAgree_data();
    void frequenciesAgree();
    void decimalSeparatorsAsPrinted();
    void parserRejectsMalformedLines_data();
    void parserRejectsMalformedLines();
    void middleFrequencyForF_data();
    void middleFrequencyForF();
    void everyChannelHasAWholeMiddleFrequency();
    void rowsFillThePicture();
    void paintingFillsEveryCellWithinItsRules();
};

void ChannelTableTest::rowsComeInPrintedOrder()
{
    // Section titles in brackets, split rows as range|title, channels by name.
    QStringList expected = {"[METER WAVES (VHF)]",
                            "1",
                            "2",
                            "[FM RADIOBROADCASTING]",
                            "66-73|EAST EUROPE",
                            "87,5-108|WEST EUROPE",
                            "[METER WAVES (VHF)]",
                            "3",
                            "4",
                            "5",
                            "[CABLE BAND 1 (S1-S8)]"};
    // The first cable band is written with a hyphen ("S-1"); the later bands are not ("S11").
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("S-%1").arg(i);
    expected << "[METER WAVES (VHF)]";
    for (int i = 6; i <= 12; ++i)
        expected << QString::number(i);
    expected << "[CABLE BAND 2 (S11-S19)]";
    for (int i = 11; i <= 19; ++i)
        expected << QStringLiteral("S%1").arg(i);
    expected << "[CABLE BAND 3 (\"Superband\")]";
    for (int i = 20; i <= 40; ++i)
        expected << QStringLiteral("S%1").arg(i);
    expected << "[DECIMETER WAVES (UHF)]";
    for (int i = 21; i <= 80; ++i)
        expected << QString::number(i);

    QStringList actual;
    for (const ChannelTableRow& row : ChannelTableRows()) {
        switch (row.kind) {
        case ChannelTableRow::Kind::Section: actual << "[" + row.cells[0] + "]"; break;
        case ChannelTableRow::Kind::Split: actual << row.cells[0] + "|" + row.cells[1]; break;
        case ChannelTableRow::Kind::Channel: actual << row.cells[ChannelColumn]; break;
        }
    }
    QCOMPARE(actual, expected);
    // 2 + 3 + 8 + 7 + 9 + 21 + 60 = 110 channel rows across the sections listed above.
    QCOMPARE(Channels().size(), 110);
}

void ChannelTableTest::bandFollowsChannelNumber_data()
{
    QTest::addColumn<ChannelTableRow>("row");
    // Each data row is named after its channel cell, so a failure reports which channel broke the
    // rule.
    for (const ChannelTableRow& row : Channels())
        QTest::addRow("%s", qPrintable(row.cells[ChannelColumn])) << row;
}

void ChannelTableTest::bandFollowsChannelNumber()
{
    QFETCH(ChannelTableRow, row);
    const int n = BroadcastNumber(row);
    // Channel 21 gives "IV", channel 35 gives "V" and channel 70 gives "V*"; cable rows (0) must
    // leave the band cell empty.
    const char* band = n == 0    ? ""
                       : n <= 2  ? "I"
                       : n <= 5  ? "II"
                       : n <= 12 ? "III"
                       : n <= 34 ? "IV"
                       : n <= 69 ? "V"
                                 : "V*";
    QCOMPARE(row.cells[BandColumn], QString::fromLatin1(band));
    // Only channels 70 to 80 are set in italics.
    QCOMPARE(row.italic, n >= 70);
}

void ChannelTableTest::frequenciesAgree_data()
{
    // Checks the same 110 channel rows, one data row each.
    bandFollowsChannelNumber_data();
}

void ChannelTableTest::frequenciesAgree()
{
    QFETCH(ChannelTableRow, row);
    const auto band = ParseBandWidth(row.cells[BandWidthColumn]);
    const auto video = Thousandths(row.cells[VideoColumn]);
    const auto audio = Thousandths(row.cells[AudioColumn]);
    QVERIFY(band && video && audio);
    // Every channel is 8 MHz wide, with the video carrier 1.25 MHz above the low edge and the
    // audio carrier 6.5 MHz above video. For "48,5 - 56,5" the video carrier is 49750 and the
    // audio carrier 56250.
    QCOMPARE(band->high - band->low, 8000);
    QCOMPARE(*video, band->low + 1250);
    QCOMPARE(*audio, *video + 6500);

    // Cable channels carry no lambda, and from S11 on no f mid either.
    const QString& mid = row.cells[FrequencyColumn];
    const QString& lambda = row.cells[LambdaColumn];
    // Broadcast channels and the first cable band (S-1 to S-8) print f mid; cable channels from
    // S11 on leave it empty.
    const bool hasMid = !IsCable(row) || row.cells[ChannelColumn].startsWith(u"S-");
    QCOMPARE(!mid.isEmpty(), hasMid);
    QCOMPARE(!lambda.isEmpty(), !IsCable(row));
    if (hasMid) {
        const auto f = Thousandths(mid);
        QVERIFY(f);
        // Doubling f avoids halving the sum: for "48,5 - 56,5", 2 × 52500 = 48500 + 56500.
        QCOMPARE(2 * *f, band->low + band->high);
    }
    if (!lambda.isEmpty()) {
        // lambda = 300 / f mid, true to within one unit of its last digit.
        const auto l = Thousandths(lambda);
        QVERIFY(l);
        // Counts of thousandths this small are exact as doubles.
        const qreal exact = 300.0 / (static_cast<qreal>(*Thousandths(mid)) / 1000.0);
        QVERIFY2(std::abs(static_cast<qreal>(*l) / 1000.0 - exact) < static_cast<qreal>(LastDigitUnit(lambda)) / 1000.0,
                 qPrintable(QStringLiteral("%1 against %2").arg(lambda).arg(exact)));
    }
}

void ChannelTableTest::decimalSeparatorsAsPrinted()
{
    // A comma in channels 1 to 5 and in the lambda column of 21 to 80,
    // a point everywhere else.
    for (const ChannelTableRow& row : Channels()) {
        const int n = BroadcastNumber(row);
        for (int column = 0; column < ChannelColumnCount; ++column) {
            const QString& cell = row.cells[column];
            // Picks which separator is allowed in this cell and then demands the other one is
            // absent. Cable rows (0) always expect a point.
            const bool comma = (n >= 1 && n <= 5) || (column == LambdaColumn && n >= 21);
            QVERIFY2(!cell.contains(comma ? u'.' : u','),
                     qPrintable(QStringLiteral("channel %1: \"%2\"").arg(row.cells[ChannelColumn], cell)));
        }
    }
}

void ChannelTableTest::parserRejectsMalformedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("unknown kind") << "heading\tTV";
    QTest::addRow("section without title") << "section";
    QTest::addRow("split without title") << "split\t66-73";
    QTest::addRow("channel without number") << "channel\tI\t\t5,72";
    // Eight cells after the kind, one more than the table's columns, must be refused.
    QTest::addRow("eight cells") << "channel\tI\t1\t5,72\t52,5\t48,5 - 56,5\t49,75\t56,25\tx";
}

void ChannelTableTest::parserRejectsMalformedLines()
{
    QFETCH(QString, text);
    QString error;
    const QString good = QStringLiteral("# comment\nsection\tMETER WAVES (VHF)\n");
    QCOMPARE(ParseChannelTable(good, &error).size(), 1);
    QVERIFY(ParseChannelTable(good + text + "\n", &error).isEmpty());
    QVERIFY2(error.startsWith(QStringLiteral("line 3:")), qPrintable(error));
}

void ChannelTableTest::middleFrequencyForF_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("bandWidth");
    QTest::addColumn<int>("megahertz");  // -1: none
    // A half goes to the even neighbour, as the calculator rounds.
    QTest::newRow("52,5 to 52") << "channel"
                                << "48,5 - 56,5" << 52;
    QTest::newRow("53,5 to 54") << "channel"
                                << "49,5 - 57,5" << 54;
    QTest::newRow("whole") << "channel"
                           << "58 - 66" << 62;
    // Mid 52.25 rounds down to 52, while the next case's mid of 52.75 rounds up to 53.
    QTest::newRow("a quarter down") << "channel"
                                    << "48,5 - 56" << 52;
    QTest::newRow("three quarters up") << "channel"
                                       << "49 - 56,5" << 53;
    QTest::newRow("points") << "channel"
                            << "230 - 238" << 234;
    // A single number is not a band width, so no frequency comes back.
    QTest::newRow("not a band width") << "channel"
                                      << "230" << -1;
    QTest::newRow("section row") << "section"
                                 << "" << -1;
    QTest::newRow("FM row") << "split"
                            << "" << -1;
}

void ChannelTableTest::middleFrequencyForF()
{
    QFETCH(QString, kind);
    QFETCH(QString, bandWidth);
    QFETCH(int, megahertz);
    ChannelTableRow row;
    row.kind = kind == u"channel"   ? ChannelTableRow::Kind::Channel
               : kind == u"section" ? ChannelTableRow::Kind::Section
                                    : ChannelTableRow::Kind::Split;
    // Every cell but band width stays empty, so the result can depend only on the row kind and
    // that one cell.
    row.cells = QStringList(ChannelColumnCount);
    row.cells[BandWidthColumn] = bandWidth;
    const std::optional<int> f = MiddleFrequencyMHz(row);
    QCOMPARE(f.value_or(-1), megahertz);
}

void ChannelTableTest::everyChannelHasAWholeMiddleFrequency()
{
    // Where the table prints f mid, the picked frequency is it, rounded.
    for (const ChannelTableRow& row : Channels()) {
        const std::optional<int> f = MiddleFrequencyMHz(row);
        QVERIFY2(f, qPrintable(row.cells[ChannelColumn]));
        const auto mid = Thousandths(row.cells[FrequencyColumn]);
        if (mid)
            QVERIFY2(std::abs(*f * 1000 - *mid) <= 500, qPrintable(row.cells[ChannelColumn]));
    }
}

void ChannelTableTest::rowsFillThePicture()
{
    // One rule above the heading, one below it, then one below each row; row r lies between
    // rules[r + 1] and rules[r + 2]. Heights are checked from i = 2, so the heading's height is
    // not bounded here.
    const QList<int> rules = ChannelTableView::RowRules();
    QCOMPARE(rules.size(), ChannelTableRows().size() + 2);
    QCOMPARE(rules.front(), 0);
    QCOMPARE(rules.back(), ChannelTableView::kHeight - 1);
    for (int i = 2; i < rules.size(); ++i) {
        const int height = rules[i] - rules[i - 1];
        QVERIFY2(height >= 16 && height <= 19, qPrintable(QStringLiteral("row %1 is %2 high").arg(i - 1).arg(height)));
    }
    const QList<int> columns = ChannelTableView::ColumnRules();
    QCOMPARE(columns.size(), 8);
    QCOMPARE(columns.front(), 0);
    QCOMPARE(columns.back(), ChannelTableView::kWidth - 1);
    // Expected inner widths, not counting the rule pixel (hence the -1), with two pixels of slack.
    const int widths[] = {104, 69, 57, 57, 68, 94, 50};
    for (int i = 0; i < 7; ++i)
        QVERIFY(std::abs(columns[i + 1] - columns[i] - 1 - widths[i]) <= 2);
}

void ChannelTableTest::paintingFillsEveryCellWithinItsRules()
{
    const QImage image = PaintedTable();
    const QList<int> rules = ChannelTableView::RowRules();
    const QList<int> columns = ChannelTableView::ColumnRules();
    const QList<ChannelTableRow>& rows = ChannelTableRows();
    QVERIFY(!rows.isEmpty());

    // Every pixel is black, white or a grey in between.
    QPoint coloured(-1, -1);
    // The outer condition stops the scan as soon as the first coloured pixel is found.
    for (int y = 0; y < image.height() && coloured.x() < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) {
                coloured = {x, y};
                break;
            }
        }
    }
    QCOMPARE(coloured, QPoint(-1, -1));

    const auto ink = [&](int left, int right, int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (IsInk(image.pixel(x, y)))
                    return true;
        return false;
    };
    for (int r = 0; r < rows.size(); ++r) {
        const ChannelTableRow& row = rows[r];
        // The row's interior, excluding both of its rule lines.
        const int top = rules[r + 1] + 1;
        const int bottom = rules[r + 2] - 1;
        // value(1) gives an empty string for rows with a single cell.
        const QString where = QStringLiteral("row %1 (%2)").arg(r).arg(row.cells[0] + row.cells.value(1));
        for (int c = 0; c <= ChannelColumnCount; ++c) {
            // Section rows span the table; split rows keep the rule after the range.
            const bool ruled = row.kind == ChannelTableRow::Kind::Channel || c == 0 || c == ChannelColumnCount ||
                               (row.kind == ChannelTableRow::Kind::Split && c == 1);
            // (Looked for on the row's first line of pixels, which text never reaches.)
            QVERIFY2(IsInk(image.pixel(columns[c], top)) == ruled, qPrintable(where));
            // Text never touches a rule: the pixel columns beside each rule stay clear.
            if (ruled && c > 0)
                QVERIFY2(!ink(columns[c] - 1, columns[c] - 1, top, bottom), qPrintable(where));
            if (ruled && c < ChannelColumnCount)
                QVERIFY2(!ink(columns[c] + 1, columns[c] + 1, top, bottom), qPrintable(where));
        }
        if (row.kind == ChannelTableRow::Kind::Channel) {
            for (int c = 0; c < ChannelColumnCount; ++c) {
                // Two pixels in from each rule, so the rules themselves and the pixel beside each
                // one are not counted as text.
                const bool filled = ink(columns[c] + 2, columns[c + 1] - 2, top, bottom);
                QVERIFY2(filled == !row.cells[c].isEmpty(), qPrintable(where + QStringLiteral(" column %1").arg(c)));
            }
        } else {
            // Section and split rows must print something between column 1's rule and the right
            // frame.
            QVERIFY2(ink(columns[1] + 2, columns.back() - 2, top, bottom), qPrintable(where));
        }
    }
    // The heading: a cell of text over each column, clear of the rules.
    for (int c = 0; c < ChannelColumnCount; ++c)
        QVERIFY(ink(columns[c] + 2, columns[c + 1] - 2, 1, rules[1] - 1));
}

// QTEST_MAIN supplies main(), which runs every private slot above as a test.
QTEST_MAIN(ChannelTableTest)
#include "ChannelTableTest.moc"
