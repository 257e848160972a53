#include "Unit5.h"

#include <QFrame>

#include "app/WindowFont.h"
#include "reference/MChartView.h"
#include "reference/ReferenceWindowFrame.h"
#include "widgets/OvalButton.h"

TForm5::TForm5(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    SetUpFixedWindow(this, QStringLiteral("Form5"), QStringLiteral("Choose m:"), 256, 322);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PlaceScaled(Panel1, 8, 8, 242, 250);

    // The chart keeps its own size inside the bevel.
    Image1 = new MChartView(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("m chart"));
    Image1->move(1, 1);

    OvalButton1 = new TOvalButton(this);
    OvalButton1->setObjectName(QStringLiteral("OvalButton1"));
    OvalButton1->setText(QStringLiteral("Close"));
    OvalButton1->setAccessibleDescription(QStringLiteral("Closes the chart."));
    PlaceScaled(OvalButton1, 80, 272, 100, 50);
    connect(OvalButton1, &TOvalButton::clicked, this, &TForm5::OvalButton1Click);
}

void TForm5::ShowModeless()
{
    placement_.BeforeShowing(this);
    ShowAndActivate(this);
}

void TForm5::OvalButton1Click()
{
    close();  // hidden, not destroyed
}
