// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as drawn, at the scale factor the test runs with (ctest runs
// it at 1 and at QT_SCALE_FACTOR=2) and in light, dark and mixed desktop
// themes: group captions clear of their frames, text readable wherever the
// layouts use the system's colours, the fixed colours kept, and a window
// icon as sharp as the screen's pixels.
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <memory>

#include "assets/AssetPaths.h"
#include "calc/NumberText.h"
#include "tests/ui/Themes.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/app/Application.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/WindowFont.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/reference/MChartView.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/OvalButton.h"
#include "ui/widgets/ResultText.h"

namespace {

qreal Luminance(const QColor& colour)
{
    const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
qreal Contrast(const QColor& a, const QColor& b)
{
    const qreal la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against the background among the pixels of a
// widget's area (given in the widget's own coordinates): how well the
// text drawn there stands out.
qreal StrongestContrast(QWidget* widget, const QRect& area, const QColor& background)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect device(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                       QSize(qCeil(area.width() * ratio), qCeil(area.height() * ratio)));
    qreal strongest = 1;
    for (int y = device.top(); y <= device.bottom() && y < image.height(); ++y)
        for (int x = device.left(); x <= device.right() && x < image.width(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), background));
    return strongest;
}

QColor Background(const QWidget* widget)
{
    return widget->palette().color(widget->backgroundRole());
}

// The band above a group box's frame line, where only its caption is drawn.
QRect CaptionBand(const QGroupBox* box)
{
    return QRect(0, 0, box->width(), LayoutTextHeight(box->font()) / 2 - 1);
}

struct Windows {
    std::unique_ptr<TForm1> main = std::make_unique<TForm1>();
    std::unique_ptr<TAboutBox> about = std::make_unique<TAboutBox>();
    std::unique_ptr<TForm3> table = std::make_unique<TForm3>();
    std::unique_ptr<TForm5> chart = std::make_unique<TForm5>();
    std::unique_ptr<TForm4> help = std::make_unique<TForm4>();

    QList<QWidget*> all() const { return {main.get(), about.get(), table.get(), chart.get(), help.get()}; }
};

}  // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseTheme(QApplication::style()->standardPalette()); }

    void groupCaptionsKeepClearOfTheirFrames()
    {
        // "First maximum hight (<25 km)" is about as wide as its box: it must
        // end before the frame's right edge, not on it or beyond it.
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<TGroupBox*> boxes = form.findChildren<TGroupBox*>();
        QCOMPARE(boxes.size(), 5);
        for (TGroupBox* box : boxes) {
            // The box alone, its frame drawn in the face colour so that only
            // the caption shows.
            QPalette palette = box->palette();
            palette.setColor(QPalette::Light, palette.color(QPalette::Window));
            palette.setColor(QPalette::Dark, palette.color(QPalette::Window));
            box->setPalette(palette);
            const qreal ratio = box->devicePixelRatioF();
            QImage image(box->size() * ratio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ratio);
            box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);

            const QColor background = Background(box);
            int inkRight = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (Contrast(image.pixelColor(x, y), background) > 1.5)
                        inkRight = std::max(inkRight, x);
            // The frame's two lines take the box's last two pixel columns;
            // one more stays clear.
            const int limit = qFloor((box->width() - 3) * ratio);
            QVERIFY2(inkRight > 0, qPrintable(box->objectName()));
            QVERIFY2(inkRight < limit, qPrintable(QString("%1: caption ink to device column %2, frame from %3")
                                                      .arg(box->objectName())
                                                      .arg(inkRight)
                                                      .arg(limit)));
        }
    }

    void textIsReadableInEveryTheme_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("dark face, light edit boxes") << MixedPalette();
    }
    void textIsReadableInEveryTheme()
    {
        QFETCH(QPalette, palette);
        UseTheme(palette);
        vexno::SetDecimalSeparator(",");
        Windows windows;
        windows.main->OvalButton1Click();  // results with several digits
        for (QWidget* window : windows.all()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }

        // Wherever text is drawn: labels and static texts, group captions,
        // oval button captions, the memos and the help text.
        struct Place {
            QWidget* widget;
            QRect area;
            QColor background;
            QString what;
        };
        QList<Place> places;
        for (QWidget* window : windows.all()) {
            for (QLabel* label : window->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    places.append({label, label->contentsRect(), Background(label), label->objectName()});
            for (QGroupBox* box : window->findChildren<QGroupBox*>())
                places.append({box, CaptionBand(box), Background(box), box->objectName()});
            for (TOvalButton* button : window->findChildren<TOvalButton*>()) {
                const QRect middle = button->rect().adjusted(button->width() / 4, button->height() / 4,
                                                             -button->width() / 4, -button->height() / 4);
                places.append({button, middle, button->palette().color(QPalette::Window), button->objectName()});
            }
            for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>()) {
                if (qobject_cast<ChannelTableView*>(box->findChild<ChannelTableView*>()))
                    continue;  // the table's scroll box: black on white, below
                QWidget* page = box->viewport();
                places.append({page, page->rect(), Background(page), box->objectName()});
            }
        }
        QVERIFY(places.size() > 40);
        for (const Place& place : places) {
            const qreal contrast = StrongestContrast(place.widget, place.area, place.background);
            QVERIFY2(contrast >= 3, qPrintable(QString("%1 in %2: contrast %3")
                                                   .arg(place.what, place.widget->window()->objectName())
                                                   .arg(contrast, 0, 'f', 2)));
        }
    }

    void fixedColoursStayInADarkTheme()
    {
        UseTheme(DarkPalette());
        Windows windows;
        windows.main->OvalButton1Click();
        const QColor lime(0, 255, 0);

        // The gain strip and its caption memo: lime on black.
        for (QWidget* strip :
             {static_cast<QWidget*>(windows.main->Label25), static_cast<QWidget*>(windows.main->Memo1->viewport())}) {
            const QImage image = strip->grab().toImage();
            QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));
            QCOMPARE(StrongestContrast(strip, strip->rect(), Qt::black), Contrast(lime, Qt::black));
        }

        // The channel table and the chart: black on white, in greys only.
        for (QWidget* picture : {static_cast<QWidget*>(windows.table->findChild<ChannelTableView*>()),
                                 static_cast<QWidget*>(windows.chart->findChild<MChartView*>())}) {
            const QImage image = picture->grab(QRect(0, 0, picture->width(), 120)).toImage();
            int white = 0, black = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    QVERIFY2(c.red() == c.green() && c.green() == c.blue(), qPrintable(picture->objectName()));
                    white += c == Qt::white;
                    black += c == Qt::black;
                }
            QVERIFY(white > image.width() * image.height() / 2);
            QVERIFY(black > 0);
        }
    }

    void windowIconIsAsSharpAsTheScreen()
    {
        // On a screen with two pixels to the point the icon must come drawn
        // at that resolution, not enlarged from the one-to-one picture.
        const qreal ratio = qApp->devicePixelRatio();
        const QSize side(64, 64);
        const QImage handed =
            ApplicationIcon().pixmap(side, ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(handed.size(), side * ratio);

        QImage drawn(side * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(AssetPaths::ApplicationIcon()).render(&painter);
        painter.end();
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += qAbs(qAlpha(drawn.pixel(x, y)) - qAlpha(handed.pixel(x, y))) > 8;
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(AppearanceTest)
#include "AppearanceTest.moc"
