#include "formcontrolpanel.h"

#include <QWindow>

#include "ui_formcontrolpanel.h"

#include "controlbarrule.h"

FormControlPanel::FormControlPanel(QWidget* parent)
    // Stays on top: a window manager may keep a plain window below the
    // full-screen video however often it is raised.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_pUi(std::make_unique<Ui::FormControlPanel>())
{
    m_pUi->setupUi(this);
    // The skin paints the bar's ground.
    setAttribute(Qt::WA_StyledBackground);
}

FormControlPanel::~FormControlPanel() = default;

void FormControlPanel::retranslate() { m_pUi->retranslateUi(this); }

void FormControlPanel::showFullScreenButtons(bool bFullScreen)
{
    m_pUi->btnFullScreen->setVisible(!bFullScreen);
    m_pUi->btnRestore->setVisible(bFullScreen);
}

void FormControlPanel::placeAlongBottomOf(QWidget* pVideo)
{
    const QRect video(pVideo->mapToGlobal(QPoint(0, 0)), pVideo->size());
    setGeometry(ControlBarRule::barGeometry(video, sizeHint().height()));
    // The native window exists before it is first shown, so it is mapped
    // as the video window's own.
    winId();
    if (QWindow* pOwner = pVideo->window()->windowHandle())
        windowHandle()->setTransientParent(pOwner);
}
