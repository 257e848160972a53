// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ReferenceWindowFrame.h"

#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/common/WindowFont.h"

// The font is set before the size because ScaledSize multiplies by LayoutScale, which is measured
// from the window font. For example, a 300 by 200 layout at scale 1.25 becomes a 375 by 250 client
// area.
void SetUpFixedWindow(QWidget* window, const QString& name, const QString& caption, int width, int height)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(WindowFont());
    // A fixed size sets both the minimum and the maximum, so the frame offers no resizing.
    window->setFixedSize(ScaledSize(width, height));
}

void CloseOnEscape(QWidget* window)
{
    // The shortcut is parented to the window, so it is deleted with it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // WindowShortcut makes Escape work wherever the focus is inside this window, not only on the
    // window widget itself.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void KeepOffTaskbar(QWidget* window)
{
#if QT_CONFIG(xcb)
    // Only the X11 platform itself: others (offscreen) may offer the
    // interface without a connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The hint must be set while the window is still unmapped, so an already visible window is
    // left alone.
    if (!x11 || QGuiApplication::platformName() != u"xcb" || window->isVisible())
        return;
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return;
    // only_if_exists is 0, so the server creates the atom if needed. A missing reply yields
    // XCB_ATOM_NONE, which stops the whole function below.
    const auto intern = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    };
    const xcb_atom_t state = intern("_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = intern("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // The native window, not yet mapped: per the desktop's window-manager
    // conventions the client itself sets the initial state, and Qt keeps
    // what is there when it adds its own.
    const auto id = xcb_window_t(window->winId());
    std::vector<xcb_atom_t> atoms;
    // The existing state is read first (up to 1024 32-bit units) so that states already set are
    // kept rather than overwritten.
    xcb_get_property_reply_t* current =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    // The value is read as an atom list only when its type and format say it is one; otherwise the
    // list starts empty.
    if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(current));
        // The value length is in bytes, so dividing by the atom size gives the atom count.
        atoms.assign(values, values + xcb_get_property_value_length(current) / sizeof(xcb_atom_t));
    }
    free(current);
    // If the hint is already present, nothing is written, so the property never holds it twice.
    if (std::find(atoms.begin(), atoms.end(), skipTaskbar) != atoms.end())
        return;
    atoms.push_back(skipTaskbar);
    // REPLACE writes the old atoms plus the new one back as a single list.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.data());
    // Requests are buffered, so flushing sends this one to the server before the window is shown.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}
