// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/FileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// The one local file a drag carries, or empty.
QString DraggedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.constFirst().isLocalFile() ? urls.constFirst().toLocalFile() : QString();
}

// Watches the application's drag events: Qt gives them to the control
// under the pointer first, and only a control that refuses them passes
// them on to the window.
class FileDropOpener : public QObject {
public:
    FileDropOpener(QWidget* window, std::function<void(const QString&)> open)
        : QObject(window), window_(window), open_(std::move(open))
    {
        window->setAcceptDrops(true);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        if (type == QEvent::Drop)
            QTimer::singleShot(0, window_, [open = open_, path] { open(path); });
        return true;
    }

private:
    QWidget* window_;
    std::function<void(const QString&)> open_;
};

}  // namespace

void OpenDroppedFiles(QWidget* window, std::function<void(const QString& path)> open)
{
    new FileDropOpener(window, std::move(open));
}
