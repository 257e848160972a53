// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/WarningBox.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

void ShowWarning(const QString& text, const QString& caption, bool withCancel)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setObjectName(QStringLiteral("WarningBox"));
    box.setDefaultButton(QMessageBox::Ok);
    // exec() would make the box application-modal; a local loop keeps the
    // rest of the program responsive, as an ownerless box should.
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    loop.exec();
}
