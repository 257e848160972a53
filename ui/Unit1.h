// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the main window, with every input of a calculation, its six
// results, the "Calculate!" button and the menu.
#pragma once

#include <QMainWindow>

#include <optional>

#include "calc/Calculate.h"
#include "ui/MainWindowCalcHost.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTextEdit;
class Announcer;
class TBevel;
class TOvalButton;
class ResultText;
class TSpinEdit;

class TForm1 : public QMainWindow, public CalcWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The working record of the calculation: zero at start, overwritten by
    // every run.
    vexno::TWorkingValues& workingValues() { return workingValues_; }

    // The input control a calculation reads for the given input (for the
    // band: the checked band button, or the first one if none is checked).
    QWidget* inputControl(vexno::CalcInput input) const override;
    bool isBandChecked(int button) const override;
    QString pickedChannel() const override;
    // The control that shows the given result.
    ResultText* resultControl(vexno::CalcResult result) const override;

    // Components, named as in the window's layout.
    QWidget* Panel;  // client area below the menu bar
    QMenu* File1;
    QAction* Calculate1;
    QAction* CopyResults1;   // the inputs and results as a table, to the clipboard
    QAction* ChannelTable1;  // as "f?"
    QAction* MChart1;        // as "m?"
    QAction* Exit1;
    QMenu* Help1;
    QAction* Help2;
    QAction* About1;

    QGroupBox* GroupBox1;
    QLabel *Label1, *Label2, *Label3;
    TBevel* Bevel1;
    TSpinEdit *SpinEdit1, *SpinEdit2;
    QLabel *StaticText1, *StaticText2, *StaticText4;
    ResultText* StaticText3;

    QGroupBox* GroupBox2;
    QLabel *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    TBevel* Bevel2;
    TOvalButton* OvalButton2;
    TSpinEdit *SpinEdit3, *freq;
    ResultText* StaticText5;

    QGroupBox* GroupBox3;
    QLabel *Label10, *Label11, *Label12, *Label13, *Label14, *Label16, *Label17;
    TBevel* Bevel4;
    TOvalButton* OvalButton4;
    TSpinEdit* SpinEdit4;
    QLineEdit* Edit2;
    ResultText *StaticText6, *StaticText7, *StaticText8;

    QGroupBox* RadioGroup1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;

    QGroupBox* GroupBox4;
    QLabel *Label18, *Label19, *Label20, *Label21, *Label22, *Label24;
    QLineEdit* Edit1;
    TSpinEdit *SpinEdit7, *SpinEdit8;

    QTextEdit* Memo1;
    TBevel* Bevel3;
    ResultText* Label25;
    QLabel* Label23;
    TOvalButton* OvalButton1;
    QTextEdit* Memo2;

public slots:
    void OvalButton1Click();  // "Calculate!" and Application > Calculate
    void OvalButton2Click();  // "f?": the channel table
    void OvalButton4Click();  // "m?": the m chart
    void Help2Click();
    void About1Click();
    void Exit1Click();
    void CopyResults1Click();

    // A channel picked in the channel table: its frequency goes into f.
    void UseFrequency(int megahertz, const QString& channel = {});
    // "Use m" in the chart window: the text goes into the m box.
    void UseM(const QString& text);

    // A failed run: the error box, then the focus to the input at fault.
    void ShowCalculationError(const vexno::CalcFailure& failure) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void buildAntennaHeights();
    void buildFirstMaximum();
    void buildFieldIntensity();
    void buildBand();
    void buildFeeder();
    void buildResultArea();
    void setTabOrder();
    void describeForAssistiveTechnology();

    void bringToFront(QWidget* focus);

    vexno::TWorkingValues workingValues_{};
    QString calculatedInputs_;  // the input lines of the last calculation that gave results
    QString pickedChannel_;     // the channel last picked in the channel table, and its f
    int pickedFrequency_ = 0;
    QList<QWidget*> hiddenWhileMinimised_;
    Announcer* announcer_ = nullptr;  // tells screen readers the outcome of a calculation
};
