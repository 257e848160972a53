// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/DisplayCheck.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calc/Translation.h"

namespace {

// The platforms Qt tries, in order: -platform's value, else QT_QPA_PLATFORM,
// else its default, which a Wayland session puts Wayland before.
QList<QByteArray> RequestedPlatforms(std::span<const char* const> arguments)
{
    // The last -platform wins because each match overwrites names; a -platform with nothing after
    // it is not read, since the loop stops one argument early.
    QByteArray names;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (std::string_view(arguments[i]) == "-platform" || std::string_view(arguments[i]) == "--platform")
            names = arguments[i + 1];
    if (names.isEmpty())
        names = qgetenv("QT_QPA_PLATFORM");
    if (names.isEmpty())
        names = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    QList<QByteArray> platforms;
    // Example: "wayland:foo;;xcb" splits into "wayland:foo", "" and "xcb"; the empty entry is
    // dropped and the parts before the colon give wayland and xcb.
    for (const QByteArray& entry : names.split(';'))
        if (!entry.isEmpty())
            platforms.append(entry.split(':').constFirst());  // options follow a colon
    return platforms;
}

bool HasXDisplay(std::span<const char* const> arguments)
{
    // Any -display argument counts as an X display, whatever value follows it.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (std::string_view(arguments[i]) == "-display" || std::string_view(arguments[i]) == "--display")
            return true;
    return !qgetenv("DISPLAY").isEmpty();
}

bool HasWaylandDisplay()
{
    if (!qgetenv("WAYLAND_DISPLAY").isEmpty())
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Without WAYLAND_DISPLAY, the default socket wayland-0 in the runtime directory is looked
    // for.
    return !runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) + QStringLiteral("/wayland-0"));
}

// What Qt said while it started, held back until it is known whether it
// started at all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
// A function-local static, so the list exists on first use; the handler, the guard's constructor
// and its destructor all share it.
std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}
QtMessageHandler previousHandler = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Every message but a fatal one is kept, with "default" as its category when Qt gives none.
    if (type != QtFatalMsg) {
        Held().push_back({type, QByteArray(context.category ? context.category : "default"), text});
        return;
    }
    // The first thing the platform plugins complained of says why, in one line.
    QString why = QString::fromUtf8(vexno::Translated(vexno::Translatable("no platform plugin could be started")));
    // The first one-line message from a qt.qpa category replaces the generic reason; messages
    // spanning several lines are skipped.
    for (const HeldMessage& message : Held()) {
        if (message.category.startsWith("qt.qpa") && !message.text.contains(QLatin1Char('\n'))) {
            why = message.text;
            break;
        }
    }
    const std::string line = NoDisplayMessage(why.toStdString());
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    // _Exit ends the process at once, without destructors or atexit handlers, so stderr is flushed
    // by hand first.
    std::_Exit(1);
}

}  // namespace

std::string MissingDisplay(std::span<const char* const> arguments)
{
    const QList<QByteArray> platforms = RequestedPlatforms(arguments);
    bool x = false, wayland = false;
    // A display is checked only when every platform is xcb or begins with wayland; e.g.
    // "offscreen" returns empty at once.
    for (const QByteArray& platform : platforms) {
        if (platform == "xcb")
            x = true;
        else if (platform.startsWith("wayland"))
            wayland = true;
        else
            return {};  // one that may need no display: Qt is left to try it
    }
    // Example: "wayland;xcb" with DISPLAY set and no Wayland socket sets x, finds an X display and
    // returns empty.
    if ((x && HasXDisplay(arguments)) || (wayland && HasWaylandDisplay()))
        return {};
    // Both variables are named when any requested platform was Wayland.
    return vexno::Translated(wayland ? vexno::Translatable("neither DISPLAY nor WAYLAND_DISPLAY is set")
                                     : vexno::Translatable("DISPLAY is not set"));
}

PlatformStartGuard::PlatformStartGuard()
{
    Held().clear();
    previousHandler = qInstallMessageHandler(HoldOrEnd);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previousHandler);
    // The held messages are replayed through the handler just restored; their file, line and
    // function are lost.
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    Held().clear();
}

std::string NoDisplayMessage(const std::string& why)
{
    // The reason fills %1 after translation, and the newline is added outside the translated text.
    return vexno::Substitute(vexno::Translated(vexno::Translatable("vexno-antenna: no display to show the windows on "
                                                                   "(%1); --pdf OUT PLAN writes a report without one")),
                             {why}) +
           "\n";
}
