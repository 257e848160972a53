// Shows the four secondary windows one after another and saves what the
// screen shows of each, plus the whole channel table and the icon, as PNG
// files in the directory given as the argument. For looking at them by eye.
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
#include <QWindow>

#include <cstdio>

#include "AssetPaths.h"
#include "ChannelTable.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "WindowFont.h"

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

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QApplication::setWindowIcon(QIcon(AssetPaths::ApplicationIcon()));
    QApplication::setFont(WindowFont());

    TAboutBox about;
    TForm3 table;
    TForm5 chart;
    TForm4 help;
    bool ok = true;

    table.ShowModeless();
    ok &= SaveScreenOf(&table, dir, "form3-channel-table");
    auto* scroll = table.findChild<QScrollArea*>("ScrollBox1");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ok &= SaveScreenOf(&table, dir, "form3-channel-table-bottom");
    table.close();

    chart.ShowModeless();
    ok &= SaveScreenOf(&chart, dir, "form5-m-chart");
    chart.close();

    help.ShowModeless();
    ok &= SaveScreenOf(&help, dir, "form4-help");
    help.close();

    QTimer::singleShot(0, &about, [&] {
        ok &= SaveScreenOf(&about, dir, "about-box");
        about.accept();
    });
    about.ShowModal();

    // The whole table picture, at the screen's pixel ratio.
    auto* picture = table.findChild<TChannelTable*>("Image1");
    const QString tablePath = dir.filePath("channel-table-picture.png");
    ok &= picture->grab().save(tablePath);
    std::printf("saved %s\n", qPrintable(tablePath));

    // The icon as drawn at its own size and enlarged, on a grey ground to
    // show the transparency.
    for (int size : {64, 256}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(QColor(200, 200, 200));
        QPainter painter(&icon);
        QSvgRenderer(AssetPaths::ApplicationIcon()).render(&painter);
        painter.end();
        const QString path = dir.filePath(QStringLiteral("icon-%1.png").arg(size));
        ok &= icon.save(path);
        std::printf("saved %s\n", qPrintable(path));
    }
    return ok ? 0 : 1;
}
