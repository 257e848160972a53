// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/X11Frame.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <cstdlib>

std::optional<QRect> X11FrameGeometry(const QWidget* window)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without a created native window, winId() would create one; checking the attribute first
    // keeps this a pure query.
    if (!x11 || QGuiApplication::platformName() != u"xcb" || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return std::nullopt;
    // Up from the window to the child of the root that holds it: the frame.
    auto id = xcb_window_t(window->winId());
    const xcb_window_t client = id;
    // The walk is capped at 16 levels. On deeper nesting, the window reached at the cap is taken
    // as the frame.
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        // When the parent is the root, id is the root's direct child, which is the outermost
        // frame.
        if (parent == root)
            break;
        id = parent;
    }
    // The loop never moved, so the window sits directly under the root with no frame around it.
    if (id == client)
        return std::nullopt;  // still a child of the root: not framed
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry)
        return std::nullopt;
    // X reports width and height without the border, so the border is added once on each side.
    const int border = geometry->border_width;
    // The frame's parent is the root, so its x and y are already screen coordinates.
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
    std::free(geometry);
    // Qt works in device-independent pixels.
    const qreal ratio = window->devicePixelRatioF();
    // For example, with ratio 2, a frame at 200,100 of size 800 by 600 becomes 100,50 of size 400
    // by 300.
    return QRect((QPointF(frame.topLeft()) / ratio).toPoint(), (QSizeF(frame.size()) / ratio).toSize());
#else
    Q_UNUSED(window);
    return std::nullopt;
#endif
}
