// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop themes for the window tests and the screenshot helper: the
// program draws with the palette's roles, so these stand in for what a
// desktop could hand it.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// A dark theme: the Fusion style, light text on dark faces, and the bevel
// colours (Light lighter, Dark darker than the face) that a dark desktop uses.
inline QPalette DarkPalette()
{
    QPalette p;
    const QColor face(0x35, 0x35, 0x35);
    const QColor text(0xee, 0xee, 0xee);
    const QColor faded(0x80, 0x80, 0x80);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Midlight, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1c, 0x1c, 0x1c));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, face);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, faded);
    p.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xff));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, faded);
    return p;
}

// A theme that pairs a dark window face with light edit boxes, as some
// desktop themes do: text that is drawn with the edit box's text colour on
// the window's face (or the other way round) is unreadable in it.
inline QPalette MixedPalette()
{
    QPalette p = DarkPalette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

inline void UseTheme(const QPalette& palette)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
}
