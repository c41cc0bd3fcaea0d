/*
 * Gives dialogs forced window flags, a count of running exec() calls, centred placement and a
 * simple caption line. A derived dialog builds its form first and then calls
 * postCreateDerivedDialog(), which looks up the client frame by name and puts the caption at the
 * top of its layout. The caption then follows the window title through an event filter.
 */
#include "uxdialogbase.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

int UxDialogBase::g_nPopupDialogCount = 0;

namespace {

Qt::WindowFlags dialogFlags(Qt::WindowFlags f)
{
    // Only a call without flags gets the full default; other flags keep their bits and gain 0x803.
    if (f == Qt::WindowFlags())
        return Qt::WindowFlags(0x08000803);
    return f | Qt::WindowFlags(0x803);
}

// The caption line: the window title, kept in step with it.
class StandInTitleBar final : public QFrame
{
public:
    explicit StandInTitleBar(QWidget* window)
        : QFrame(window)
        , m_pWindow(window)
        , m_pTitle(new QLabel(window->windowTitle(), this))
    {
        setObjectName(QStringLiteral("frmTitleBar"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->addWidget(m_pTitle, 1);
        // Title changes are delivered to the window, not to this child, so the bar has to watch
        // the window's events.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pWindow && event->type() == QEvent::WindowTitleChange)
            m_pTitle->setText(m_pWindow->windowTitle());
        return QFrame::eventFilter(watched, event);
    }

private:
    QWidget* m_pWindow;
    QLabel* m_pTitle;
};

} // namespace

UxDialogBase::UxDialogBase(QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, dialogFlags(f))
{
    // Reads the flags back from the widget, so the property includes the bits added by
    // dialogFlags().
    setProperty("windowFlags", static_cast<int>(windowFlags()));
}

UxDialogBase::~UxDialogBase() = default;

void UxDialogBase::setWindowFlags(Qt::WindowFlags type)
{
    const Qt::WindowFlags flags = type | Qt::WindowFlags(0x803);
    QWidget::setWindowFlags(flags);
    setProperty("windowFlags", static_cast<int>(flags));
    emit windowFlagsChanged(static_cast<int>(flags));
}

int UxDialogBase::getPopupDialogCount() { return g_nPopupDialogCount; }

void UxDialogBase::adjuestDlgSizeAndShow(QWidget* reference)
{
    setModal(true);
    adjustSize();
    QWidget* anchor = reference ? reference : parentWidget();
    const QRect area
        = anchor ? anchor->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    // Subtracting the dialog's own centre gives its top left corner: an area of 800 x 600 at (100,
    // 100) and a dialog of 400 x 200 give (499 - 199, 399 - 99) = (300, 300).
    move(area.center() - rect().center());
    show();
}

int UxDialogBase::exec()
{
    ++g_nPopupDialogCount;
    // Blocks until the dialog closes, so nested dialogs are counted together.
    const int result = QDialog::exec();
    --g_nPopupDialogCount;
    return result;
}

void UxDialogBase::on_skinChanged(QString) { }

void UxDialogBase::on_languageChanged(QString) { }

void UxDialogBase::postCreateDerivedDialog(bool bShowTitleBar, bool, QMenuBar*)
{
    auto* client = findChild<QFrame*>(QStringLiteral("uxDialogExClient"));
    auto* layout = client ? qobject_cast<QVBoxLayout*>(client->layout()) : nullptr;
    // Without the named frame, or with another kind of layout in it, the dialog gets no caption.
    if (!layout)
        return;
    auto* bar = new StandInTitleBar(this);
    if (bShowTitleBar)
        layout->insertWidget(0, bar, 0);
    else
        bar->hide();
}
