// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit5.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "calc/MChartReading.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "ui/common/ReferenceWindowFrame.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/Utf8Text.h"
#include "ui/common/WindowFont.h"
#include "ui/reference/MChartView.h"
#include "ui/widgets/OvalButton.h"

namespace {

// The printed window is 256 x 322; the reading and its button lie in a
// strip below, so the chart, its frame and "Close" stay where they were.
constexpr int kPrintedHeight = 322;
constexpr int kReadingTop = kPrintedHeight + 4;
constexpr int kReadingHeight = 3 * 13;
constexpr int kButtonTop = kReadingTop + kReadingHeight + 4;
constexpr int kButtonHeight = 25;
constexpr int kClientHeight = kButtonTop + kButtonHeight + 8;

}  // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    SetUpFixedWindow(this, QStringLiteral("Form5"), tr("Choose m:"), 256, kClientHeight);
    CloseOnEscape(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PlaceScaled(Panel1, 8, 8, 242, 250);

    // The chart keeps its own size inside the bevel.
    Image1 = new MChartView(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("m chart"));
    Image1->move(1, 1);

    OvalButton1 = new TOvalButton(this);
    OvalButton1->setObjectName(QStringLiteral("OvalButton1"));
    OvalButton1->setText(tr("Close"));
    OvalButton1->setAccessibleDescription(tr("Closes the chart."));
    PlaceScaled(OvalButton1, 80, 272, 100, 50);
    connect(OvalButton1, &TOvalButton::clicked, this, &TForm5::OvalButton1Click);

    Reading1 = new QLabel(this);
    Reading1->setObjectName(QStringLiteral("Reading1"));
    Reading1->setWordWrap(true);
    Reading1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A tab stop, and the focus whenever the chart gives no m: the reason
    // why is then the one thing to read, by keyboard or screen reader.
    Reading1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Reading1->setFocusPolicy(Qt::StrongFocus);
    Reading1->setAccessibleName(tr("m read off the chart"));
    PlaceScaled(Reading1, 8, kReadingTop, 240, kReadingHeight);

    UseM1 = new QPushButton(this);
    UseM1->setObjectName(QStringLiteral("UseM1"));
    UseM1->setAccessibleDescription(tr("Writes the m read off the chart into the m box."));
    PlaceScaled(UseM1, 48, kButtonTop, 160, kButtonHeight);
    connect(UseM1, &QPushButton::clicked, this, &TForm5::UseM1Click);

    updateReading();
}

void TForm5::ShowModeless()
{
    placement_.BeforeShowing(this);
    ShowAndActivate(this);
}

void TForm5::ShowPoint(const std::optional<vexno::ChartRatios>& ratios)
{
    ratios_ = ratios;
    updateReading();
}

void TForm5::showEvent(QShowEvent* event)
{
    // The separator may have changed since the last calculation.
    updateReading();
    QWidget::showEvent(event);
}

void TForm5::updateReading()
{
    const std::string& separator = vexno::DecimalSeparator();
    if (!ratios_) {
        mText_.clear();
        Image1->setMark(std::nullopt);
        Reading1->setText(
            tr("No calculation yet. Enter the heights and the distance and calculate: the chart then marks R/r and "
               "√(h/H) and reads m there."));
    } else {
        const auto rOverR = double(ratios_->rOverR);
        const auto root = double(ratios_->rootHOverH);
        // In the user's language, from the core's catalogue.
        const vexno::MChartReading reading =
            vexno::ReadMOffChart(rOverR, root, separator, vexno::QuantityOf(vexno::CalcResult::rootHOverH).spokenSymbol,
                                 vexno::Wording::UserLanguage);
        mText_ = FromUtf8(reading.mText);
        Image1->setMark(MChartView::Mark{rOverR, reading.m});
        Reading1->setText(FromUtf8(reading.words));
    }
    Reading1->setAccessibleDescription(Reading1->text());
    UseM1->setEnabled(!mText_.isEmpty());
    UseM1->setText(mText_.isEmpty() ? tr("Use m") : tr("Use m = %1").arg(mText_));
    // The focus on what there is to do: use the m, or read why there is none.
    (mText_.isEmpty() ? static_cast<QWidget*>(Reading1) : UseM1)->setFocus(Qt::OtherFocusReason);
}

void TForm5::OvalButton1Click()
{
    close();  // hidden, not destroyed
}

void TForm5::UseM1Click()
{
    updateReading();
    if (!mText_.isEmpty())
        emit mChosen(mText_);
}
