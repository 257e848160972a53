// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the program's five windows one after another and saves what the
// screen shows of each as PNG files in the directory given, plus the whole
// channel table and the icon. For looking at them by eye.
//
//   show-windows [--dark] [--main | --reference] OUTPUT-DIRECTORY
//
// --dark draws everything with a dark desktop theme; --main takes only the
// main window, --reference only the four secondary windows.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <cstdio>
#include <cstring>

#include "assets/AssetPaths.h"
#include "calc/NumberText.h"
#include "tests/ui/Themes.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/app/Application.h"
#include "ui/app/FormCreation.h"
#include "ui/app/WindowTranslations.h"
#include "ui/common/Forms.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/WindowFont.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/widgets/ResultText.h"
#include "ui/widgets/SpinEdit.h"

namespace {

void Settle(int milliseconds = 400)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool SaveScreenOf(QWidget* window, const QDir& dir, const QString& name)
{
    Settle();
    QScreen* screen = window->screen();
    const QRect frame = window->frameGeometry();
    const QPixmap shot = screen->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                                            frame.width(), frame.height());
    const QString path = dir.filePath(name + ".png");
    const bool saved = shot.save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "saved" : "FAILED", qPrintable(path), shot.width(), shot.height());
    return saved;
}

// The window with a control's tooltip showing: the screen around both.
bool SaveTooltipOf(QWidget* control, const QDir& dir, const QString& name)
{
    QToolTip::showText(control->mapToGlobal(QPoint(control->width() / 2, control->height())), control->toolTip(),
                       control);
    Settle();
    QScreen* screen = control->screen();
    QRect area = control->window()->frameGeometry();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits("QTipLabel"))
            area |= widget->frameGeometry();
    }
    area = area.marginsAdded(QMargins(4, 4, 4, 4)) & screen->geometry();
    const QPixmap shot = screen->grabWindow(0, area.x() - screen->geometry().x(), area.y() - screen->geometry().y(),
                                            area.width(), area.height());
    QToolTip::hideText();
    const QString path = dir.filePath(name + ".png");
    const bool saved = shot.save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "saved" : "FAILED", qPrintable(path), shot.width(), shot.height());
    return saved;
}

bool ShootMainWindow(const QDir& dir)
{
    // One calculation fills the six results.
    Form1->OvalButton1Click();
    Form1->move(40, 40);
    Form1->show();
    Form1->activateWindow();
    bool ok = SaveScreenOf(Form1, dir, "form1-main");
    // A result cut off by its box, whole in its tooltip; a spin box whose
    // text is not a whole number, marked, with its tooltip.
    ok &= SaveTooltipOf(Form1->StaticText5, dir, "form1-result-tooltip");
    const QString frequency = Form1->freq->text();
    Form1->freq->setText(QStringLiteral("52,5"));
    ok &= SaveTooltipOf(Form1->freq, dir, "form1-spin-not-whole");
    Form1->freq->setText(frequency);
    return ok;
}

bool ShootReferenceWindows(const QDir& dir)
{
    bool ok = true;
    Form3->ShowModeless();
    ok &= SaveScreenOf(Form3, dir, "form3-channel-table");
    auto* scroll = Form3->findChild<QScrollArea*>("ScrollBox1");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ok &= SaveScreenOf(Form3, dir, "form3-channel-table-bottom");
    Form3->close();

    Form5->ShowModeless();
    ok &= SaveScreenOf(Form5, dir, "form5-m-chart");
    // After a calculation at 30 km the chart marks the point and reads m;
    // at 100 km the point lies beyond the curves.
    Form1->SpinEdit3->setText(QStringLiteral("30"));
    Form1->OvalButton1Click();
    ok &= SaveScreenOf(Form5, dir, "form5-m-chart-marked");
    Form1->SpinEdit3->setText(QStringLiteral("100"));
    Form1->OvalButton1Click();
    ok &= SaveScreenOf(Form5, dir, "form5-m-chart-outside");
    Form1->SpinEdit3->setText(QStringLiteral("1"));
    Form5->close();

    Form4->ShowModeless();
    ok &= SaveScreenOf(Form4, dir, "form4-help");
    Form4->close();

    QTimer::singleShot(0, AboutBox, [&] {
        ok &= SaveScreenOf(AboutBox, dir, "about-box");
        AboutBox->accept();
    });
    AboutBox->ShowModal();

    // The whole table picture, at the screen's pixel ratio.
    auto* picture = Form3->findChild<ChannelTableView*>("Image1");
    const QString tablePath = dir.filePath("channel-table-picture.png");
    ok &= picture->grab().save(tablePath);
    std::printf("saved %s\n", qPrintable(tablePath));

    // The window icon as the program hands it over, at the largest size a
    // title bar or task bar asks for, on a grey ground to show the
    // transparency; and the drawing enlarged.
    QImage icon(256, 256, QImage::Format_ARGB32);
    icon.fill(QColor(200, 200, 200));
    QPainter painter(&icon);
    QSvgRenderer(AssetPaths::ApplicationIcon()).render(&painter);
    painter.end();
    ok &= icon.save(dir.filePath("icon-256.png"));
    const qreal ratio = Form3->devicePixelRatioF();
    QPixmap handed = ApplicationIcon().pixmap(QSize(64, 64), ratio);
    QImage pixels = handed.toImage();
    pixels.setDevicePixelRatio(1);  // every pixel of it, one to one
    QImage ground(pixels.size(), QImage::Format_ARGB32);
    ground.fill(QColor(200, 200, 200));
    painter.begin(&ground);
    painter.drawImage(0, 0, pixels);
    painter.end();
    ok &= ground.save(dir.filePath("icon-64.png"));
    std::printf("saved icons (window icon %dx%d pixels)\n", handed.width(), handed.height());
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the locale's language, as the program shows them (VEXNO_LOCALE_DIR
    // names the build's gettext catalogues).
    LoadWindowTranslations(app);
    bool dark = false, main = true, reference = true, usable = true;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dark"))
            dark = true;
        else if (!std::strcmp(argv[i], "--main"))
            reference = false;
        else if (!std::strcmp(argv[i], "--reference"))
            main = false;
        else if (!out && argv[i][0] != '-')
            out = argv[i];
        else
            usable = false;
    }
    if (!out || !usable || (!main && !reference)) {
        std::fprintf(stderr, "usage: %s [--dark] [--main | --reference] OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(out));
    if (dark)
        UseTheme(DarkPalette());
    QApplication::setWindowIcon(ApplicationIcon());
    QApplication::setFont(WindowFont());
    // The comma, so the windows show their texts as in a comma locale.
    vexno::SetDecimalSeparator(",");
    CreateForms();

    bool ok = true;
    if (main)
        ok &= ShootMainWindow(dir);
    if (reference)
        ok &= ShootReferenceWindows(dir);
    DestroyForms();
    return ok ? 0 : 1;
}
