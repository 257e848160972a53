// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in the language of the locale the test runs under (ctest runs
// it under ru_RU, uk_UA, de_DE, which has no catalogue, and C): the
// program's catalogue, the plan texts' gettext catalogue, the names screen
// readers speak, and the specified texts untouched where no catalogue exists.
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "calc/Translation.h"
#include "tests/ui/FindControl.h"
#include "ui/Unit1.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/app/FormCreation.h"
#include "ui/app/WindowTranslations.h"
#include "ui/common/Forms.h"
#include "ui/reference/HelpText.h"

namespace {

struct Expected {
    QString menu, heights, gainUnit, warning, helpFirstLine;  // how the help text begins
    // What screen readers hear of the H and beta* boxes, from the quantity table.
    QString heightName, heightDescription, betaName;
};

Expected ForLanguage(const QByteArray& language)
{
    if (language == "ru")
        return {"Программа",
                "Высоты антенн",
                "дБ",
                "Внимание!",
                "Программа поможет рассчитать",
                "H, высота передающей антенны, м",
                "Высота передающей антенны, в метрах. Целое число; ",
                "beta*, паспортное погонное затухание фидера на частоте f*, дБ/м"};
    if (language == "uk")
        return {"Програма",
                "Висоти антен",
                "дБ",
                "Увага!",
                "Програма допоможе розрахувати",
                "H, висота передавальної антени, м",
                "Висота передавальної антени, у метрах. Ціле число; ",
                "beta*, паспортне погонне загасання фідера на частоті f*, дБ/м"};
    return {"Application",
            "Antenna hights",
            "db",
            "Attention!",
            "This program will help you to calculate a necessary gain of the antenna to ",
            "H, transmitter antenna height, m",
            "Transmitter antenna height, in metres. A whole number; the Up and Down keys step it by 1.",
            "beta*, declared attenuation of the feeder at f*, dB/m"};
}

}  // namespace

class WindowTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LoadWindowTranslations(*qApp);
        CreateForms();
    }
    void cleanupTestCase() { DestroyForms(); }

    void windowsSpeakTheLocalesLanguage()
    {
        const Expected expected = ForLanguage(qgetenv("VEXNO_EXPECTED_LANGUAGE"));
        QCOMPARE(Form1->File1->title(), expected.menu);
        QCOMPARE(Form1->GroupBox1->title(), expected.heights);
        QCOMPARE(Form1->Label23->text(), expected.gainUnit);
        QVERIFY2(HelpLines().constFirst().startsWith(expected.helpFirstLine), qPrintable(HelpLines().constFirst()));
        // The calculation's texts come from the shared gettext catalogue.
        QCOMPARE(QString::fromUtf8(vexno::Translated("Attention!")), expected.warning);
    }

    void screenReadersHearTheLocalesLanguage()
    {
        const Expected expected = ForLanguage(qgetenv("VEXNO_EXPECTED_LANGUAGE"));
        const QWidget* height = Form1->inputControl(vexno::CalcInput::H);
        QCOMPARE(height->accessibleName(), expected.heightName);
        QVERIFY2(height->accessibleDescription().startsWith(expected.heightDescription),
                 qPrintable(height->accessibleDescription()));
        QCOMPARE(Form1->inputControl(vexno::CalcInput::betaStar)->accessibleName(), expected.betaName);
    }

    // The m chart's reading comes from the core's catalogue, whole sentences
    // in the language.
    void mChartReadsInTheLocalesLanguage()
    {
        const QByteArray language = qgetenv("VEXNO_EXPECTED_LANGUAGE");
        const auto reading = [](int R) {
            Form5->ShowPoint(vexno::ChartRatiosFor(450, 10, R));
            return FindControl<QLabel>(Form5, QStringLiteral("Reading1"))->text();
        };
        const QString between = reading(30), beyond = reading(100);
        // The separator is the one the windows use, whichever that is here.
        const auto check = [&](const char* betweenWords, const char* beyondWords) {
            QVERIFY2(between.contains(QString::fromUtf8(betweenWords)), qPrintable(between));
            QVERIFY2(beyond.contains(QString::fromUtf8(beyondWords)), qPrintable(beyond));
        };
        if (language == "ru")
            check(", между кривыми 0", " (её конец: R/r = 0");
        else if (language == "uk")
            check(", між кривими 0", " (її кінець: R/r = 0");
        else
            check(", between the curves 0", ", which stops at R/r = 0");
        QVERIFY2(between.contains(QStringLiteral("m = 0")), qPrintable(between));
        Form5->ShowPoint(std::nullopt);
    }

    void pluralFormsFollowTheLanguage()
    {
        const QByteArray language = qgetenv("VEXNO_EXPECTED_LANGUAGE");
        const auto form = [](unsigned long count) {
            return QString::fromUtf8(
                vexno::TranslatedPlural("%1 and %2 other station", "%1 and %2 other stations", count));
        };
        if (language == "ru") {
            QCOMPARE(form(1), QStringLiteral("%1 и ещё %2 станция"));
            QCOMPARE(form(3), QStringLiteral("%1 и ещё %2 станции"));
            QCOMPARE(form(11), QStringLiteral("%1 и ещё %2 станций"));
            QCOMPARE(form(21), QStringLiteral("%1 и ещё %2 станция"));
        } else if (language != "uk") {
            QCOMPARE(form(1), QStringLiteral("%1 and %2 other station"));
            QCOMPARE(form(21), QStringLiteral("%1 and %2 other stations"));
        }
    }
};

QTEST_MAIN(WindowTranslationsTest)
#include "WindowTranslationsTest.moc"
