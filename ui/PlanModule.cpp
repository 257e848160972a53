// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlanModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "ui/planwindow/PlanWindowFactory.h"

namespace {

// Supplies the plan window's factory: one set by UsePlanWindowFactory wins; otherwise the module
// is loaded as a plugin from the first listed directory that holds its file. A loader is kept only
// after a successful load. After a failure the next call searches and loads again, so
// SetPlanModuleDirectories only has an effect until a load succeeds.
PlanWindowFactory* linkedFactory = nullptr;
QPluginLoader* loader = nullptr;  // kept for the program's life: the module is never unloaded

QStringList& Directories()
{
    // Built once, on the first call, from the program's directory at that time.
    // SetPlanModuleDirectories overwrites this same static list rather than a copy.
    static QStringList directories = [] {
        const QString program = QCoreApplication::applicationDirPath();
        // VEXNO_PLAN_MODULE_DIR is the installed directory relative to the
        // installed program, so an installed tree can move as a whole.
        return QStringList{program, QDir::cleanPath(program + QStringLiteral("/" VEXNO_PLAN_MODULE_DIR))};
    }();
    return directories;
}

}  // namespace

QStringList PlanModuleDirectories()
{
    return Directories();
}

void SetPlanModuleDirectories(const QStringList& directories)
{
    Directories() = directories;
}

void UsePlanWindowFactory(PlanWindowFactory* factory)
{
    linkedFactory = factory;
}

PlanModuleLoad LoadPlanModule()
{
    if (linkedFactory)
        return {linkedFactory, {}};
    // Set only after a successful load, so this branch asks the same plugin again without touching
    // the file system.
    if (loader)
        return {qobject_cast<PlanWindowFactory*>(loader->instance()), {}};

    const QString name = QString::fromLatin1(kPlanModuleName);
    QString path;
    // Only existence is tested: the first directory holding the file is used even if a later one
    // has a loadable copy.
    for (const QString& directory : Directories()) {
        if (QFileInfo::exists(directory + u'/' + name)) {
            path = directory + u'/' + name;
            break;
        }
    }
    if (path.isEmpty())
        return {nullptr, QCoreApplication::translate("PlanModule",
                                                     "The file %1 is missing; it was looked for in %2. "
                                                     "Please reinstall the program.")
                             .arg(name, QDir::toNativeSeparators(Directories().join(QStringLiteral(", "))))};

    auto* candidate = new QPluginLoader(path);
    QObject* instance = candidate->instance();
    auto* factory = qobject_cast<PlanWindowFactory*>(instance);
    // A null instance means the loader itself failed and its error string explains why. A non-null
    // object of another type is a different plugin.
    if (!factory) {
        const QString why = instance ? QCoreApplication::translate("PlanModule", "it is not this program's plan module")
                                     : candidate->errorString();
        // Unloaded and deleted so that no loader survives a failure and the next call starts
        // afresh.
        candidate->unload();
        delete candidate;
        return {nullptr, QCoreApplication::translate("PlanModule", "%1 cannot be loaded: %2")
                             .arg(QDir::toNativeSeparators(path), why)};
    }
    loader = candidate;
    return {factory, {}};
}
