// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/Application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>

#include "calc/DecimalSeparator.h"
#include "calc/NumberText.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/app/RegionSettings.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/WindowFont.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/X11Frame.h"

void LoadLocaleNumberSettings()
{
    vexno::LoadNumberSettings([] { return vexno::LocaleDecimalSeparator().separator; });
}

LocaleWatcher::LocaleWatcher(QObject* parent) : QObject(parent) {}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::LocaleChange)
        LoadLocaleNumberSettings();
    return false;
}

void ShowErrorBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

QIcon ApplicationIcon()
{
    // Drawn here at the sizes window managers ask for most, rather than
    // handed over as a scalable icon: that would load the SVG icon plugin and
    // send the window system large renderings, which costs more start-up
    // time than everything else in the program. On a screen that scales
    // its pixels the same sizes come once more at its pixel ratio, so
    // title bars and task bars get a sharp icon there too.
    QIcon icon;
    QSvgRenderer renderer(QStringLiteral(":/icon/vexno-antenna.svg"));
    if (!renderer.isValid())
        return icon;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ratio = screen ? std::max(1, int(std::ceil(screen->devicePixelRatio()))) : 1;
    QList<int> sides = {16, 24, 32, 48, 64};
    if (ratio > 1) {
        for (const int side : {16, 24, 32, 48, 64}) {
            if (!sides.contains(side * ratio))
                sides.append(side * ratio);
        }
    }
    for (const int side : std::as_const(sides)) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

namespace {

// Centres the window's frame once the window manager has framed it: on X11
// the frame exists only after the window is mapped, so the first placement
// could only centre the client area. Looks every 50 ms for three seconds at
// most, moves the window by what the frame is off, and looks again (a window
// manager may read a move a little differently); then it deletes itself.
class CentreOnceFramed : public QObject {
public:
    explicit CentreOnceFramed(QWidget* window) : QObject(window), window_(window)
    {
        connect(&timer_, &QTimer::timeout, this, &CentreOnceFramed::look);
        timer_.start(50);
        QTimer::singleShot(3000, this, &QObject::deleteLater);
    }

private:
    void look()
    {
        std::optional<QRect> frame = X11FrameGeometry(window_);
        if (!frame) {
            // Elsewhere Qt knows the frame as soon as there is one.
            if (window_->frameGeometry().size() == window_->size())
                return;  // not framed yet
            frame = window_->frameGeometry();
        }
        const QPoint target = CentredTopLeft(window_->screen()->availableGeometry(), frame->size());
        if (frame->topLeft() == target || ++moves_ > 3) {
            timer_.stop();
            deleteLater();
            return;
        }
        window_->windowHandle()->setPosition(window_->geometry().topLeft() + (target - frame->topLeft()));
    }

    QWidget* window_;
    QTimer timer_;
    int moves_ = 0;
};

}  // namespace

void ShowMainWindowCentred(QWidget* form)
{
    // Centred on the screen's work area, never at a negative coordinate.
    form->ensurePolished();
    form->adjustSize();
    // Creating the native window lets the platform report its frame, where
    // it knows it before the window is mapped.
    form->winId();
    const QSize frameSize = form->frameGeometry().size().expandedTo(form->size());
    form->move(CentredTopLeft(form->screen()->availableGeometry(), frameSize));
    form->show();
    form->raise();
    form->activateWindow();
    if (frameSize == form->size())
        new CentreOnceFramed(form);
}

namespace {

// Runs an action once, when the widget it watches is painted for the first
// time (before the paint itself: the action should post its work).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* widget, std::function<void()> action) : action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

int RunApplication(QApplication& app,
                   const std::function<QWidget*()>& createWindows,
                   const std::function<void()>& destroyWindows)
{
    InstallAccessibleInterfaces();
    LoadLocaleNumberSettings();
    LocaleWatcher localeWatcher;
    app.installEventFilter(&localeWatcher);

    app.setApplicationName(QStringLiteral("vexno-antenna"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexno.antennacalculator"));
    app.setFont(WindowFont());
    // Without fonts the windows come up blank and nothing says why.
    if (!HasUsableFont())
        std::fputs(
            "vexno-antenna: no usable font found, so the windows cannot show any text. Install a font "
            "(on Debian: apt-get install fonts-liberation2) and start the program again.\n",
            stderr);
    app.setWindowIcon(ApplicationIcon());
    // Only closing the main window ends the program (see TForm1::closeEvent).
    app.setQuitOnLastWindowClosed(false);

    QWidget* mainWindow = nullptr;
    try {
        mainWindow = createWindows();
    } catch (const std::exception& error) {
        destroyWindows();
        ShowErrorBox(QStringLiteral("Application Error"),
                     QStringLiteral("The program could not start: %1").arg(QString::fromUtf8(error.what())));
        return 1;
    } catch (...) {
        destroyWindows();
        ShowErrorBox(QStringLiteral("Application Error"), QStringLiteral("The program could not start."));
        return 1;
    }

    // For start-up measurements: with VEXNO_QUIT_AFTER_FIRST_PAINT set, the
    // program ends (code 0) as soon as the main window has been painted once.
    std::optional<AfterFirstPaint> quitAfterFirstPaint;
    if (qEnvironmentVariableIsSet("VEXNO_QUIT_AFTER_FIRST_PAINT"))
        quitAfterFirstPaint.emplace(mainWindow, QuitRequest);

    // A change of the user's region on the session bus reads the separator
    // again. The bus is first touched once the window is up, so start-up
    // never waits for it.
    RegionSettingsWatcher regionWatcher;
    AfterFirstPaint watchRegion(mainWindow, [&regionWatcher] {
        QTimer::singleShot(0, &regionWatcher, [&regionWatcher] { regionWatcher.Watch(); });
    });

    ShowMainWindowCentred(mainWindow);
    const int exitCode = app.exec();
    app.removeEventFilter(&localeWatcher);
    destroyWindows();
    return exitCode;
}
