// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/WindowTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "calc/Translation.h"

void LoadWindowTranslations(QCoreApplication& app)
{
    vexno::BindCatalogues("/proc/self/exe");
    if (!vexno::MessagesTranslated())
        return;
    // The catalogues are compiled into the program (see ui/CMakeLists.txt):
    // looking one up costs no file system search at start-up.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("vexno-antenna"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
