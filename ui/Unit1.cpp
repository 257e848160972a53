// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTextEdit>

#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "ui/PlanMenu.h"
#include "ui/ResultsTable.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/accessibility/QuantityNames.h"
#include "ui/common/Announcer.h"
#include "ui/common/FileDrop.h"
#include "ui/common/Forms.h"
#include "ui/common/QuitRequest.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/ThemeColours.h"
#include "ui/common/Utf8Text.h"
#include "ui/common/WindowFont.h"
#include "ui/widgets/BandButton.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/OvalButton.h"
#include "ui/widgets/ResultText.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/TextStartWhenLeft.h"

namespace {

// The gain strip's fixed colours, whatever the desktop theme.
const QColor kStripBackground = Qt::black;
// Builds the fixed-size main calculator window and handles its commands. The constructor creates
// named widgets at layout coordinates scaled with the font, then sets the tab order and accessible
// texts; these last steps need every widget pointer to exist already. inputControl and
// resultControl map the calculation's enums to widgets for the table text, the accessible texts
// and error focusing. Calculate records the inputs its results came from, for Copy Results. The
// chart, channel table and help windows are used only when non-null, and their picks return
// through UseFrequency and UseM.
const QColor kStripText = QColor(0x00, 0xFF, 0x00);

// Height of one text line in layout units. MakeLabel scales it like the coordinates, whereas a
// label's width comes from measuring its text.
constexpr int kLayoutTextHeight = 13;

// Returns the same widget, so creating, naming and storing a control fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The window's captions and initial texts, from the quantity table.
template <typename Which>
QString WindowSymbol(Which quantity)
{
    // The symbol text is stored as UTF-8, so a symbol with a root sign survives the conversion.
    return FromUtf8(vexno::QuantityOf(quantity).windowSymbol);
}

// The units as the window writes them, in the user's language.
[[maybe_unused]] constexpr const char* kWindowUnits[] = {
    QT_TRANSLATE_NOOP("Units", "m"),    QT_TRANSLATE_NOOP("Units", "km"),   QT_TRANSLATE_NOOP("Units", "MHz"),
    QT_TRANSLATE_NOOP("Units", "Wt"),   QT_TRANSLATE_NOOP("Units", "mV/m"), QT_TRANSLATE_NOOP("Units", "db"),
    QT_TRANSLATE_NOOP("Units", "db/m"),
};

// Translated in the "Units" context. The kWindowUnits markers above exist only so that these unit
// strings are collected for translation.
template <typename Which>
QString WindowUnit(Which quantity)
{
    const std::string unit(vexno::QuantityOf(quantity).windowUnit);
    // An empty unit gives an empty string instead of being passed to translate.
    return unit.empty() ? QString() : QCoreApplication::translate("Units", unit.c_str());
}

// Buttons are numbered 1 to 4, as buildBand passes them; button 1 reads kBandCaptions[0].
QString BandCaption(int button)
{
    return FromUtf8(vexno::kBandCaptions[static_cast<std::size_t>(button - 1)]);
}
QString InitialText(vexno::CalcInput input)
{
    // With the locale's separator, so that the first calculation reads the
    // initial m and beta* wherever it runs.
    return QString::fromStdString(vexno::InitialText(input, vexno::DecimalSeparator()));
}
// The integer a spin box starts with; the decimal inputs take InitialText instead.
int InitialValue(vexno::CalcInput input)
{
    return vexno::InitialInputs::SpinValue(input);
}

// A label sized to its text: as wide as the text, one text line high.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Measured with the label's own font, which already follows the scaled window font, so the
    // width is not scaled again.
    const int width = label->fontMetrics().horizontalAdvance(text);
    // Only the position and the line height go through Scaled; e.g. layout y 24 and height 13
    // scale together.
    label->setGeometry(Scaled(x), Scaled(y), width, Scaled(kLayoutTextHeight));
    return label;
}

// Makes a label's text selectable by mouse once the pointer first comes over
// it: before that nobody can select it, and the text control that selection
// needs would cost every start-up a document per label.
class SelectableOnceHovered : public QObject {
public:
    // Parented to the label, so a filter that never fires is deleted along with the label.
    explicit SelectableOnceHovered(QLabel* label) : QObject(label) { label->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first Enter matters: selection is switched on, the filter detaches, and the
        // object deletes itself later, not immediately, because this call is still running inside
        // it.
        if (event->type() == QEvent::Enter) {
            auto* label = static_cast<QLabel*>(watched);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->removeEventFilter(this);
            deleteLater();
        }
        // Never consumes the event, so the label still gets its Enter as usual.
        return false;
    }
};

// A result display: sunken static text of fixed size.
ResultText* MakeResult(QWidget* parent, const char* name, Qt::Alignment alignment, int x, int y, int w, int h)
{
    // Starts at "0" until a calculation writes a value.
    auto* label = Named(new ResultText(QStringLiteral("0"), parent), name);
    // A one-pixel sunken panel frame sets the result boxes apart from the input boxes.
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(alignment | Qt::AlignTop);
    // The text can be selected and copied; it looks the same.
    new SelectableOnceHovered(label);
    PlaceScaled(label, x, y, w, h);
    return label;
}

TSpinEdit* MakeSpin(QWidget* parent, const char* name, int value, int x, int y, int w, int h)
{
    auto* spin = Named(new TSpinEdit(parent), name);
    // The value is set before the box is placed, so it shows its initial number from the start.
    spin->setValue(value);
    spin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowTextStartWhenLeft(spin);
    PlaceScaled(spin, x, y, w, h);
    return spin;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* edit = Named(new QLineEdit(text, parent), name);
    // Text at the top, as in every edit box of the layout: Edit1's lowest
    // pixels lie under SpinEdit7.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowTextStartWhenLeft(edit);
    PlaceScaled(edit, x, y, w, h);
    return edit;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, int x, int y, int w, int h)
{
    // A TGroupBox is returned as a plain QGroupBox; callers need nothing more from it.
    auto* group = Named(new TGroupBox(title, parent), name);
    PlaceScaled(group, x, y, w, h);
    return group;
}

TBevel* MakeLine(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    // A TopLine bevel draws only a rule, such as the separators above each group's result row.
    auto* bevel = Named(new TBevel(TBevel::Shape::TopLine, parent), name);
    PlaceScaled(bevel, x, y, w, h);
    return bevel;
}

TOvalButton* MakeOval(QWidget* parent,
                      const char* name,
                      const QString& text,
                      TOvalButton::GlyphLayout layout,
                      int x,
                      int y,
                      int w,
                      int h)
{
    auto* button = Named(new TOvalButton(parent), name);
    button->setText(text);
    // The glyph layout is passed in per button: f? and Calculate! use Left, m? uses Bottom.
    button->setGlyphLayout(layout);
    PlaceScaled(button, x, y, w, h);
    return button;
}

QRadioButton* MakeBand(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* button = Named(new TBandButton(text, parent), name);
    // Each button is named for its caption, e.g. "band 3". All four share the description of the
    // band quantity.
    button->setAccessibleName(QCoreApplication::translate("TForm1", "band %1").arg(text));
    button->setAccessibleDescription(AccessibleDescription(vexno::QuantityOf(vexno::CalcInput::band)));
    PlaceScaled(button, x, y, w, h);
    return button;
}

// A memo: word-wrapped, editable, no scroll bars, Tab leaves it.
QTextEdit* MakeMemo(QWidget* parent, const char* name, const QStringList& lines, int x, int y, int w, int h)
{
    auto* memo = Named(new QTextEdit(parent), name);
    // Pasting rich text would bring in fonts and colours that the fixed strip colours do not
    // expect.
    memo->setAcceptRichText(false);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-pixel margin keeps the centred lines inside the small fixed memo area.
    memo->document()->setDocumentMargin(1);
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    // Wrapping anywhere when needed keeps a long word inside the fixed width, since there are no
    // scroll bars.
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->document()->setDefaultTextOption(centred);
    // Each given line becomes its own centred paragraph; callers split the translated text on
    // newlines.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    PlaceScaled(memo, x, y, w, h);
    return memo;
}

void UseColours(QWidget* widget,
                QPalette::ColorRole backgroundRole,
                const QColor& background,
                QPalette::ColorRole textRole,
                const QColor& text)
{
    QPalette palette = widget->palette();
    // All three colour groups are set, so the colours stay the same when the window is inactive or
    // the widget is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, text);
    }
    widget->setPalette(palette);
}

// The label type is a template parameter so that the gain value can be a ResultText while its unit
// stays a plain QLabel.
template <typename Label = QLabel>
Label* MakeStripLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* label = Named(new Label(text, parent), name);
    label->setFont(WindowFontOfPointSize(18));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A QLabel paints its Window-role background only when auto-fill is on; without it the black
    // strip would not show.
    label->setAutoFillBackground(true);
    UseColours(label, QPalette::Window, kStripBackground, QPalette::WindowText, kStripText);
    new SelectableOnceHovered(label);
    PlaceScaled(label, x, y, w, h);
    return label;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    // Fixed single border: close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    Panel = Named(new QWidget(this), "Panel");
    // The client area is 451 by 276 layout units, scaled with the font; every build step below
    // places controls inside it.
    Panel->setFixedSize(ScaledSize(451, 276));
    setCentralWidget(Panel);
    // The main window's own layout gets a fixed size constraint, so the window takes its size from
    // the panel and the menu bar and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The menu comes first because Exit1 must exist before AddPlanEntries inserts the plan entries
    // ahead of it.
    buildMenu();
    buildAntennaHeights();
    buildFirstMaximum();
    buildFieldIntensity();
    buildBand();
    buildFeeder();
    buildResultArea();
    // Tab order and accessible texts reach into every build step's widgets, so they run last.
    setTabOrder();
    describeForAssistiveTechnology();

    // The Calculate! button and the Calculate menu entry share one handler, as do the f? and m?
    // buttons with their menu entries.
    connect(OvalButton1, &TOvalButton::clicked, this, &TForm1::OvalButton1Click);
    connect(Calculate1, &QAction::triggered, this, &TForm1::OvalButton1Click);
    connect(CopyResults1, &QAction::triggered, this, &TForm1::CopyResults1Click);
    connect(OvalButton2, &TOvalButton::clicked, this, &TForm1::OvalButton2Click);
    connect(ChannelTable1, &QAction::triggered, this, &TForm1::OvalButton2Click);
    connect(OvalButton4, &TOvalButton::clicked, this, &TForm1::OvalButton4Click);
    connect(MChart1, &QAction::triggered, this, &TForm1::OvalButton4Click);
    connect(Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

    // A plan file dropped on the window opens in the plan window.
    OpenDroppedFiles(this, [](const QString& path) { ShowPlanWindow(path); });

    // Starts with the first height box focused and selected, so typing replaces its initial value.
    SpinEdit1->setFocus(Qt::OtherFocusReason);
    SpinEdit1->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::buildMenu()
{
    // Plain captions without mnemonic letters. The shortcuts and the entries
    // between Calculate and Exit make the whole job possible by keyboard.
    QMenuBar* bar = Named(menuBar(), "MainMenu1");
    File1 = Named(bar->addMenu(tr("Application")), "File1");
    Calculate1 = Named(File1->addAction(tr("Calculate")), "Calculate1");
    // Two Ctrl combinations cover both the main Return key and the keypad Enter key; F9 is a third
    // way in.
    Calculate1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::Key_F9)});
    CopyResults1 = Named(File1->addAction(tr("Copy Results")), "CopyResults1");
    CopyResults1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    File1->addSeparator();
    ChannelTable1 = Named(File1->addAction(tr("TV Channels Table")), "ChannelTable1");
    ChannelTable1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    MChart1 = Named(File1->addAction(tr("Choose m")), "MChart1");
    MChart1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    File1->addSeparator();
    Exit1 = Named(File1->addAction(tr("Exit")), "Exit1");
    // The main window serves both as the parent for plan windows and as the source of their
    // inputs.
    AddPlanEntries(File1, Exit1, this, this);
    Help1 = Named(bar->addMenu(tr("Help")), "Help1");
    Help2 = Named(Help1->addAction(tr("Help")), "Help2");
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    About1 = Named(Help1->addAction(tr("About")), "About1");
}

void TForm1::buildAntennaHeights()
{
    using enum Qt::AlignmentFlag;
    // Coordinates are layout units relative to the parent. The spin boxes and symbols below are
    // children of Panel, not of the group box, and are placed over the group box's area.
    GroupBox1 = MakeGroup(Panel, "GroupBox1", tr("Antenna hights"), 0, 8, 97, 97);
    Label1 = MakeLabel(GroupBox1, "Label1", WindowUnit(vexno::CalcInput::H), 80, 24);
    Label2 = MakeLabel(GroupBox1, "Label2", WindowUnit(vexno::CalcInput::h), 80, 48);
    Bevel1 = MakeLine(GroupBox1, "Bevel1", 8, 64, 81, 9);
    Label3 = MakeLabel(GroupBox1, "Label3", WindowUnit(vexno::CalcResult::r), 72, 72);

    // The symbols "H", "h" and "r" are static texts sized to their text.
    SpinEdit1 = MakeSpin(Panel, "SpinEdit1", InitialValue(vexno::CalcInput::H), 24, 24, 49, 22);
    StaticText1 = MakeLabel(Panel, "StaticText1", WindowSymbol(vexno::CalcInput::H), 8, 24);
    StaticText2 = MakeLabel(Panel, "StaticText2", WindowSymbol(vexno::CalcInput::h), 8, 48);
    SpinEdit2 = MakeSpin(Panel, "SpinEdit2", InitialValue(vexno::CalcInput::h), 24, 48, 49, 22);
    StaticText3 = MakeResult(Panel, "StaticText3", AlignRight, 24, 80, 44, 17);
    StaticText4 = MakeLabel(Panel, "StaticText4", WindowSymbol(vexno::CalcResult::r), 8, 80);
}

void TForm1::buildFirstMaximum()
{
    using enum Qt::AlignmentFlag;
    // Everything in this step is a child of GroupBox2, so its coordinates count from the group
    // box's corner.
    GroupBox2 = MakeGroup(Panel, "GroupBox2", tr("First maximum hight (<25 km)"), 104, 8, 153, 97);
    Label4 = MakeLabel(GroupBox2, "Label4", WindowSymbol(vexno::CalcInput::f), 8, 16);
    Label5 = MakeLabel(GroupBox2, "Label5", WindowSymbol(vexno::CalcInput::R), 8, 40);
    Label6 = MakeLabel(GroupBox2, "Label6", WindowSymbol(vexno::CalcResult::hm1), 8, 72);
    Label7 = MakeLabel(GroupBox2, "Label7", WindowUnit(vexno::CalcInput::f), 80, 24);
    Label8 = MakeLabel(GroupBox2, "Label8", WindowUnit(vexno::CalcInput::R), 80, 48);
    Bevel2 = MakeLine(GroupBox2, "Bevel2", 8, 65, 81, 7);
    Label9 = MakeLabel(GroupBox2, "Label9", WindowUnit(vexno::CalcResult::hm1), 80, 72);
    OvalButton2 =
        MakeOval(GroupBox2, "OvalButton2", QStringLiteral("f?"), TOvalButton::GlyphLayout::Left, 112, 16, 25, 25);
    SpinEdit3 = MakeSpin(GroupBox2, "SpinEdit3", InitialValue(vexno::CalcInput::R), 24, 40, 49, 22);
    StaticText5 = MakeResult(GroupBox2, "StaticText5", AlignLeft, 32, 72, 41, 17);
    // freq is created last in this group. The tab order does not depend on that, because
    // setTabOrder sets it explicitly.
    freq = MakeSpin(GroupBox2, "freq", InitialValue(vexno::CalcInput::f), 24, 16, 49, 22);
}

void TForm1::buildFieldIntensity()
{
    using enum Qt::AlignmentFlag;
    GroupBox3 = MakeGroup(Panel, "GroupBox3", tr("Field Intensivity"), 264, 8, 177, 97);
    Label10 = MakeLabel(GroupBox3, "Label10", WindowSymbol(vexno::CalcInput::P), 8, 16);
    Label13 = MakeLabel(GroupBox3, "Label13", WindowUnit(vexno::CalcInput::P), 80, 24);
    Label16 = MakeLabel(GroupBox3, "Label16", WindowSymbol(vexno::CalcResult::Ea), 8, 72);
    Label17 = MakeLabel(GroupBox3, "Label17", WindowUnit(vexno::CalcResult::Ea), 80, 72);
    Bevel4 = MakeLine(GroupBox3, "Bevel4", 8, 64, 97, 5);
    Label11 = MakeLabel(GroupBox3, "Label11", WindowSymbol(vexno::CalcInput::m), 8, 40);
    OvalButton4 =
        MakeOval(GroupBox3, "OvalButton4", QStringLiteral("m?"), TOvalButton::GlyphLayout::Bottom, 80, 40, 25, 25);
    Label12 = MakeLabel(GroupBox3, "Label12", WindowSymbol(vexno::CalcResult::rootHOverH), 120, 8);
    Label14 = MakeLabel(GroupBox3, "Label14", WindowSymbol(vexno::CalcResult::ROverR), 120, 48);
    SpinEdit4 = MakeSpin(GroupBox3, "SpinEdit4", InitialValue(vexno::CalcInput::P), 24, 16, 49, 22);
    // Limits the power box to seven typed characters.
    SpinEdit4->setMaxLength(7);
    StaticText6 = MakeResult(GroupBox3, "StaticText6", AlignLeft, 24, 72, 49, 17);
    // The initial m and beta* with the locale's separator, so the first
    // calculation reads them wherever it runs.
    Edit2 = MakeEdit(GroupBox3, "Edit2", InitialText(vexno::CalcInput::m), 24, 40, 49, 21);
    StaticText7 = MakeResult(GroupBox3, "StaticText7", AlignLeft, 120, 24, 49, 17);
    StaticText8 = MakeResult(GroupBox3, "StaticText8", AlignLeft, 120, 64, 49, 17);
}

void TForm1::buildBand()
{
    // The band buttons are children of Panel, not of RadioGroup1. Being the only radio buttons
    // under Panel, the four are still mutually exclusive through automatic exclusivity among
    // siblings.
    RadioGroup1 = MakeGroup(Panel, "RadioGroup1", tr("Antenna will be for band #"), 0, 112, 137, 89);
    RadioButton1 = MakeBand(Panel, "RadioButton1", BandCaption(1), 16, 128, 33, 17);
    RadioButton2 = MakeBand(Panel, "RadioButton2", BandCaption(2), 40, 144, 33, 17);
    RadioButton3 = MakeBand(Panel, "RadioButton3", BandCaption(3), 64, 160, 33, 17);
    RadioButton4 = MakeBand(Panel, "RadioButton4", BandCaption(4), 88, 176, 41, 17);
    // Band 4 is the initial choice; isBandChecked(4) is true until the user picks another band.
    RadioButton4->setChecked(true);

    // Only the checked band button is a tab stop; the others still take
    // the focus when clicked.
    const auto followCheck = [](QRadioButton* button) {
        const auto apply = [button](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        // Applied once for the initial state and then on every toggle. The connection's context is
        // the button itself, so the connection ends with the button.
        apply(button->isChecked());
        QObject::connect(button, &QRadioButton::toggled, button, apply);
    };
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        followCheck(button);
}

void TForm1::buildFeeder()
{
    GroupBox4 = MakeGroup(Panel, "GroupBox4", tr("Feeder"), 144, 112, 121, 89);
    Label18 = MakeLabel(GroupBox4, "Label18", WindowSymbol(vexno::CalcInput::betaStar), 8, 16);
    Label19 = MakeLabel(GroupBox4, "Label19", WindowUnit(vexno::CalcInput::fStar), 88, 40);
    Label20 = MakeLabel(GroupBox4, "Label20", WindowSymbol(vexno::CalcInput::fStar), 8, 40);
    Label21 = MakeLabel(GroupBox4, "Label21", WindowSymbol(vexno::CalcInput::L), 8, 56);
    Label22 = MakeLabel(GroupBox4, "Label22", WindowUnit(vexno::CalcInput::betaStar), 88, 16);
    Label24 = MakeLabel(GroupBox4, "Label24", WindowUnit(vexno::CalcInput::L), 88, 64);
    Edit1 = MakeEdit(GroupBox4, "Edit1", InitialText(vexno::CalcInput::betaStar), 40, 16, 41, 21);
    // Created after Edit1, so it lies over Edit1's lowest pixels.
    SpinEdit7 = MakeSpin(GroupBox4, "SpinEdit7", InitialValue(vexno::CalcInput::fStar), 24, 32, 57, 22);
    SpinEdit8 = MakeSpin(GroupBox4, "SpinEdit8", InitialValue(vexno::CalcInput::L), 24, 56, 57, 22);
}

void TForm1::buildResultArea()
{
    // The text is split on newlines after translation, so the translator decides where the line
    // breaks.
    Memo1 = MakeMemo(Panel, "Memo1", tr("Antenna amplification (with \namplifer) for your case must be:").split(u'\n'),
                     272, 120, 169, 41);
    // For a text edit, the Base and Text roles colour its viewport; this gives the note the same
    // black and green as the gain strip.
    UseColours(Memo1, QPalette::Base, kStripBackground, QPalette::Text, kStripText);

    Bevel3 = Named(new TBevel(TBevel::Shape::Box, Panel), "Bevel3");
    // The box frames the gain strip; the two strip labels sit one unit inside it.
    PlaceScaled(Bevel3, 304, 168, 105, 33);
    Label25 = MakeStripLabel<ResultText>(Panel, "Label25", QStringLiteral("0"), 305, 169, 72, 31);
    Label23 = MakeStripLabel(Panel, "Label23", WindowUnit(vexno::CalcResult::gain), 376, 169, 32, 31);

    OvalButton1 = MakeOval(Panel, "OvalButton1", tr("Calculate!"), TOvalButton::GlyphLayout::Left, 304, 216, 100, 50);

    Memo2 = MakeMemo(Panel, "Memo2", tr("For m and beta* use dots or commas \ndepending on your country.").split(u'\n'),
                     8, 208, 185, 33);
    // The window's own face and text colour, following the desktop theme.
    UseWindowFaceColours(Memo2);

    // Owned by Panel; it voices the calculation outcomes from OvalButton1Click and
    // ShowCalculationError.
    announcer_ = new Announcer(Panel);
}

void TForm1::setTabOrder()
{
    // The window's tab order, with each group box handing the turn to its
    // own children. Unchecked band buttons drop out (see buildBand).
    const QList<QWidget*> cycle = {SpinEdit1, SpinEdit2,    SpinEdit3,    freq,         SpinEdit4,
                                   Edit2,     RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                   Edit1,     SpinEdit7,    SpinEdit8,    Memo1,        Memo2};
    // Chains each pair in turn, giving 14 links for these 15 widgets. Result displays are left out
    // of the tab chain.
    for (qsizetype i = 1; i < cycle.size(); ++i)
        QWidget::setTabOrder(cycle[i - 1], cycle[i]);
}

void TForm1::describeForAssistiveTechnology()
{
    // Names and descriptions from the window's own symbols and units and
    // the help text's meanings.
    auto describe = [](QWidget* control, const vexno::Quantity& quantity) {
        control->setAccessibleName(AccessibleName(quantity));
        control->setAccessibleDescription(AccessibleDescription(quantity));
    };
    for (int i = 0; i < vexno::kCalcInputCount; ++i) {
        const auto input = static_cast<vexno::CalcInput>(i);
        // The band buttons are skipped because MakeBand already gave each of them its own name and
        // description.
        if (input != vexno::CalcInput::band)
            describe(inputControl(input), vexno::QuantityOf(input));
    }
    for (int i = 0; i < vexno::kCalcResultCount; ++i) {
        const auto result = static_cast<vexno::CalcResult>(i);
        describe(resultControl(result), vexno::QuantityOf(result));
    }
    // Each symbol labels the box or result beside it (no mnemonic letters:
    // the captions stay as they are).
    const std::pair<QLabel*, QWidget*> symbols[] = {
        {StaticText1, SpinEdit1}, {StaticText2, SpinEdit2}, {StaticText4, StaticText3}, {Label4, freq},
        {Label5, SpinEdit3},      {Label6, StaticText5},    {Label10, SpinEdit4},       {Label11, Edit2},
        {Label12, StaticText7},   {Label14, StaticText8},   {Label16, StaticText6},     {Label18, Edit1},
        {Label20, SpinEdit7},     {Label21, SpinEdit8},
    };
    // The buddy relation makes the symbol the label of its control for assistive technology.
    for (const auto& [label, control] : symbols)
        label->setBuddy(control);

    // The label's root sign is spoken as the words it stands for.
    Label12->setAccessibleName(tr("square root of h over H"));
    Memo1->setAccessibleName(tr("Note on the gain"));
    Memo2->setAccessibleName(tr("Note on decimal separators"));

    OvalButton1->setAccessibleDescription(
        tr("Calculates the results from the inputs; Application > Calculate (Ctrl+Return or F9) does the same."));
    OvalButton2->setAccessibleDescription(
        tr("Shows the TV channel table, where you look up the middle frequency f of a channel and pick it with a "
           "double click or Enter; Application > TV Channels Table (Ctrl+T) does the same."));
    OvalButton4->setAccessibleDescription(
        tr("Shows the chart from which you read m, with the point of the last calculation marked; Application > "
           "Choose m (Ctrl+M) does the same."));
}

bool TForm1::isBandChecked(int button) const
{
    // The number is 1-based; anything outside 1 to 4 gives false rather than indexing the array.
    const QRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    return button >= 1 && button <= 4 && buttons[button - 1]->isChecked();
}

QString TForm1::pickedChannel() const
{
    // f typed over since is no longer the channel's; typed back, it is again.
    return freq->text() == QString::number(pickedFrequency_) ? pickedChannel_ : QString();
}

QWidget* TForm1::inputControl(vexno::CalcInput input) const
{
    using vexno::CalcInput;
    switch (input) {
    case CalcInput::H: return SpinEdit1;
    case CalcInput::h: return SpinEdit2;
    case CalcInput::R: return SpinEdit3;
    case CalcInput::f: return freq;
    case CalcInput::P: return SpinEdit4;
    case CalcInput::m: return Edit2;
    case CalcInput::band:
        // The checked button stands for the band. RadioButton1 is the answer when none is checked.
        for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
            if (button->isChecked())
                return button;
        return RadioButton1;
    case CalcInput::betaStar: return Edit1;
    case CalcInput::fStar: return SpinEdit7;
    case CalcInput::L: return SpinEdit8;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

ResultText* TForm1::resultControl(vexno::CalcResult result) const
{
    using vexno::CalcResult;
    switch (result) {
    case CalcResult::r: return StaticText3;
    case CalcResult::hm1: return StaticText5;
    case CalcResult::Ea: return StaticText6;
    case CalcResult::rootHOverH: return StaticText7;
    case CalcResult::ROverR: return StaticText8;
    case CalcResult::gain: return Label25;
    }
    return nullptr;
}

void TForm1::OvalButton1Click()
{
    MainWindowCalcHost host(*this);
    // Captured before calculating, so the stored text matches the inputs the results came from,
    // even if Calculate changes a box.
    const QString inputs = InputsTableText(*this);
    // On failure nothing here changes: calculatedInputs_ keeps the inputs of the last success, so
    // Copy Results stays consistent.
    if (!vexno::Calculate(workingValues_, host, vexno::DecimalSeparator()))
        return;
    calculatedInputs_ = inputs;
    // The chart marks the point the ratios now shown pick.
    if (Form5)
        Form5->ShowPoint(vexno::ChartRatiosOf(workingValues_));
    // Label25 is read only after Calculate has returned true, so the announcement gives the new
    // gain.
    announcer_->announce(tr("Required gain: %1 dB.").arg(Label25->text()));
}

void TForm1::OvalButton2Click()
{
    if (!Form3)
        return;
    // UniqueConnection stops repeated clicks from stacking connections, so each pick reaches
    // UseFrequency once.
    connect(Form3, &TForm3::frequencyPicked, this, &TForm1::UseFrequency, Qt::UniqueConnection);
    Form3->ShowModeless();
}

void TForm1::OvalButton4Click()
{
    if (!Form5)
        return;
    // Connected lazily on first use; UniqueConnection keeps it to one connection however often the
    // chart is opened.
    connect(Form5, &TForm5::mChosen, this, &TForm1::UseM, Qt::UniqueConnection);
    Form5->ShowModeless();
}

void TForm1::CopyResults1Click()
{
    // The inputs the shown results came from, not what the boxes say since;
    // before any calculation the results are the window's first ones.
    QGuiApplication::clipboard()->setText(
        ResultsTableText(*this, calculatedInputs_.isEmpty() ? InputsTableText(*this) : calculatedInputs_));
}

void TForm1::UseFrequency(int megahertz, const QString& channel)
{
    // Stored before the box is set, so pickedChannel() returns this channel as long as freq reads
    // QString::number(megahertz).
    pickedChannel_ = channel;
    pickedFrequency_ = megahertz;
    freq->setValue(megahertz);
    bringToFront(freq);
}

void TForm1::UseM(const QString& text)
{
    Edit2->setText(text);
    bringToFront(Edit2);
}

void TForm1::bringToFront(QWidget* focus)
{
    // Only the minimised bit is cleared; any other state bits stay as they were.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    // Focus moves after the window is raised and activated, so it lands in a window that can take
    // keyboard input.
    focus->setFocus(Qt::OtherFocusReason);
    // The value came from another window: selected whole, as Tab selects a
    // box's text, so that typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
}

void TForm1::Help2Click()
{
    if (Form4)
        Form4->ShowModeless();
}

void TForm1::About1Click()
{
    if (AboutBox)
        AboutBox->ShowModal();
}

// If the user keeps the program open to save the plan, the quit request is never made.
void TForm1::Exit1Click()
{
    if (!PlanWindowMayClose())
        return;
    QuitRequest();
}

void TForm1::ShowCalculationError(const vexno::CalcFailure& failure)
{
    const vexno::FailureExplanation explanation = vexno::ExplainFailure(failure, vexno::DecimalSeparator());

    // The error's own message, with a full stop as error boxes add one,
    // then which input to put right.
    QString message = QString::fromStdString(failure.message);
    // A full stop is added only when the last character sorts after '.': "Division by zero" gains
    // one, while "Bad value." is left as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        message += QLatin1Char('.');
    QString text = message + QStringLiteral("\n\n") + QString::fromStdString(explanation.sentence);
    for (const std::string& note : explanation.notes)
        text += QStringLiteral("\n\n") + QString::fromStdString(note);
    // The spoken text flattens the box text: "A.\n\nB" becomes "A.  B", and simplified() reduces
    // that to "A. B".
    announcer_->announce(tr("Calculation failed.") + u' ' + QString(text).replace(u'\n', u' ').simplified());

    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("CalculationErrorBox"));
    // exec blocks until the box is dismissed, so the focus change below happens after the user has
    // read it.
    box.exec();

    if (explanation.inputs.empty())
        return;
    // Only the first input named gets the focus. A band input maps to the checked button.
    QWidget* culprit = inputControl(explanation.inputs.front());
    activateWindow();
    culprit->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(culprit))
        edit->selectAll();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    if (!PlanWindowMayClose()) {
        // Ignoring the event keeps the main window open, and with it the program.
        event->ignore();
        return;
    }
    event->accept();
    QuitRequest();
}

void TForm1::changeEvent(QEvent* event)
{
    // The base class handles the event first; only a window state change is acted on here.
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The secondary windows go with the main window when it is minimised
    // and come back with it.
    if (isMinimized()) {
        // Only windows that exist and are visible are recorded, so restoring brings back exactly
        // those.
        for (QWidget* window : std::initializer_list<QWidget*>{Form3, Form5, Form4}) {
            if (window && window->isVisible()) {
                hiddenWhileMinimised_.append(window);
                window->hide();
            }
        }
    } else if (!hiddenWhileMinimised_.isEmpty()) {
        // The list is emptied as it is read, so a later minimise starts with a fresh record.
        for (QWidget* window : std::exchange(hiddenWhileMinimised_, {}))
            window->show();
        // Raised after the secondary windows reappear, so the main window ends up in front.
        raise();
        activateWindow();
    }
}
