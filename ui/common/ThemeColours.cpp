// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ThemeColours.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace {

// WindowText is copied into Text for the active, inactive and disabled groups. A box whose palette
// already matches in every group is left untouched.
void ApplyWindowTextColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = palette.color(group, QPalette::WindowText);
        if (palette.color(group, QPalette::Text) != text) {
            palette.setColor(group, QPalette::Text, text);
            changed = true;
        }
    }
    // Setting the palette only on a difference ends the loop: setPalette sends another
    // PaletteChange to the follower, whose second pass finds nothing to change.
    if (changed)
        widget->setPalette(palette);
}

// Sets the text colour again whenever the palette around the box changes.
class WindowTextFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ApplyWindowTextColour(static_cast<QWidget*>(watched));
        // Returning false lets the box itself still handle the palette change.
        return false;
    }
};

}  // namespace

void UseWindowFaceColours(QAbstractScrollArea* textBox)
{
    // The viewport paints the text area, so its background role, not the box's, decides the face
    // behind the text.
    textBox->viewport()->setBackgroundRole(QPalette::Window);
    ApplyWindowTextColour(textBox);
    // The follower is parented to the box, so it lives and dies with it.
    textBox->installEventFilter(new WindowTextFollower(textBox));
}
