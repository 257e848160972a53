// SPDX-License-Identifier: GPL-3.0-or-later
// What only a real X11 desktop shows, run under Xvfb with a window manager
// that frames windows (with-x11.sh --wm): the main window's frame, not its
// client area, is centred; the secondary windows stay out of the taskbar.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/app/Application.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/X11Frame.h"

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* c = Connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's _NET_WM_STATE atoms, as the window manager reads them.
QList<xcb_atom_t> NetWmState(QWidget* window)
{
    xcb_connection_t* c = Connection();
    QList<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            atoms << values[i];
    }
    std::free(reply);
    return atoms;
}

}  // namespace

class X11WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!Connection())
            QFAIL("not on X11: run under with-x11.sh with QT_QPA_PLATFORM=xcb");
    }

    void mainWindowFrameIsCentred()
    {
        TForm1 form;
        ShowMainWindowCentred(&form);
        // The window manager frames it once it is mapped.
        // The window manager frames it once it is mapped; the frame as the
        // X server has it.
        QTRY_VERIFY_WITH_TIMEOUT(X11FrameGeometry(&form).has_value(), 10000);
        const QRect area = form.screen()->availableGeometry();
        const QSize frame = X11FrameGeometry(&form)->size();
        QVERIFY(frame.height() > form.height());  // a title bar
        const QPoint centred = CentredTopLeft(area, frame);
        QTRY_COMPARE_WITH_TIMEOUT(X11FrameGeometry(&form)->topLeft(), centred, 10000);
    }

    void secondaryWindowsStayOffTheTaskbar()
    {
        const xcb_atom_t skipTaskbar = Atom("_NET_WM_STATE_SKIP_TASKBAR");
        TForm1 main;
        ShowMainWindowCentred(&main);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(!NetWmState(&main).contains(skipTaskbar));

        TForm3 table;
        TForm5 chart;
        TForm4 help;
        table.ShowModeless();
        chart.ShowModeless();
        help.ShowModeless();
        for (QWidget* window :
             {static_cast<QWidget*>(&table), static_cast<QWidget*>(&chart), static_cast<QWidget*>(&help)}) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY2(NetWmState(window).contains(skipTaskbar), qPrintable(window->objectName()));
            // Put away and shown again: still off the taskbar.
            window->close();
        }
        table.ShowModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(NetWmState(&table).contains(skipTaskbar));

        TAboutBox about;
        bool aboutOff = false;
        QTimer::singleShot(0, &about, [&] {
            QTRY_VERIFY(about.isVisible());
            aboutOff = NetWmState(&about).contains(skipTaskbar);
            about.accept();
        });
        about.ShowModal();
        QVERIFY(aboutOff);
    }
};

QTEST_MAIN(X11WindowsTest)
#include "X11WindowsTest.moc"
