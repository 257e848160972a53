// vexno-antenna: the window program.
#include <QApplication>
#include <QMessageBox>
#include <string>

#include "Fpu.h"
#include "app/Application.h"
#include "app/FormCreation.h"

int main(int argc, char* argv[])
{
    // The arithmetic must be settled before anything else runs.
    const std::string fpuProblem = vexno::CheckFloatingPointEnvironment();

    QApplication app(argc, argv);
    if (!fpuProblem.empty()) {
        ShowErrorBox(QStringLiteral("Application Error"), QString::fromStdString(fpuProblem));
        return 1;
    }
    return RunApplication(app, CreateForms, DestroyForms);
}
