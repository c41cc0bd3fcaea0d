/*
 * A frameless dialog that puts another widget inside a skinned frame and ends together with it.
 * setContentWindow() does the wiring once: flags, frame, title, icon, event filter, mask and, for
 * a QDialog, the link from its finished() to done() here. After that, Esc and close requests go to
 * the content first, and a content dialog's result comes back through that link. Until there is
 * content, m_pFrame is null and mask updates do nothing.
 */
#include "uxdialogex.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "uxbackgroundwidget.h"
#include "uxframelesswindow.h"
#include "uxresourcemgr.h"
#include "uxwidgetframe.h"

namespace {
// The caption hints the wrapper takes from its content.
constexpr Qt::WindowFlags kCaptionHints = Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint;
} // namespace

UxDialogEx::UxDialogEx(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Window)
{
    setObjectName(QStringLiteral("uxDialogEx"));
    m_pBackground = new UxBackgroundWidget(this);
    UxResourceMgr* resources = UxResourceMgr::instance();
    connect(resources, &UxResourceMgr::skinChanged, this, &UxDialogEx::on_skinChanged);
    connect(resources, &UxResourceMgr::languageChanged, this, &UxDialogEx::on_languageChanged);
}

UxDialogEx::~UxDialogEx() = default;

bool UxDialogEx::setContentWindow(QWidget* content, bool bShowTitleBar)
{
    if (m_pContent || !content)
        return false;
    // Set before updateWindowFlag(), which reads the flags from m_pContent and returns at once
    // while it is null.
    m_pContent = content;
    updateWindowFlag();
    // Any content may bring this signal; it is looked up by name.
    if (content->metaObject()->indexOfSignal("windowFlagChange(Qt::WindowFlags)") >= 0)
        connect(content, SIGNAL(windowFlagChange(Qt::WindowFlags)), this,
            SLOT(on_windowFlagChange(Qt::WindowFlags)));

    m_pFrame = UxFramelessWindow::wrapContent(this, content, "uxDialogExClient", bShowTitleBar, false);

    // The event filter reports only later changes, so the present title and icon are copied by
    // hand.
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    content->installEventFilter(this);
    m_pFrame->ensurePolished();
    updateWindowMask();

    // done() emits finished() and then accepted() or rejected() itself, so
    // the content's finished() alone ends the wrapper and each of the three
    // signals reaches the wrapper's receivers once.
    if (auto* dialog = qobject_cast<QDialog*>(content))
        connect(dialog, &QDialog::finished, this, &QDialog::done);
    return true;
}

QWidget* UxDialogEx::contentWindow() const { return m_pContent; }

void UxDialogEx::setInitialSize(QSize size)
{
    m_nInitialWidth = size.width();
    m_nInitialHeight = size.height();
}

bool UxDialogEx::prevSetContentWindow(QWidget* content)
{
    if (!content)
        return false;
    // findChildren() searches the whole tree, but only as it stands now; buttons the content
    // creates later keep their focus policy and auto-default.
    const QList<QPushButton*> buttons = content->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    return true;
}

bool UxDialogEx::postSetContentWindow(QWidget* content)
{
    Q_UNUSED(content)
    return true;
}

void UxDialogEx::updateWindowFlag()
{
    if (!m_pContent)
        return;
    const Qt::WindowFlags own = windowFlags();
    const Qt::WindowFlags contentFlags = m_pContent->windowFlags();
    // The caption hints come from the content alone and the rest from the wrapper: content with
    // only the close hint leaves the wrapper without minimize, maximize and system menu.
    // Stay-on-top is added here but not taken away.
    Qt::WindowFlags flags = (own & ~kCaptionHints) | (contentFlags & kCaptionHints);
    if (contentFlags.testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    UxFramelessWindow::setWindowFlagsProperty(this, static_cast<int>(flags));
}

// Shared by keyPressEvent() and the event filter, since Esc may reach either widget. Rejecting the
// content runs its own reject(), and its finished() then ends the wrapper with the same result.
// For content that is no QDialog, false leaves the key to the default handling.
bool UxDialogEx::handleKeyPress(QKeyEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(m_pContent.data());
    if (!dialog || event->key() != Qt::Key_Escape)
        return false;
    dialog->reject();
    return true;
}

void UxDialogEx::updateWindowMask() { UxFramelessWindow::updateWindowMask(this, m_pFrame); }

bool UxDialogEx::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pContent && watched == m_pContent) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (handleKeyPress(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::WindowTitleChange:
            setWindowTitle(m_pContent->windowTitle());
            break;
        case QEvent::WindowIconChange:
            setWindowIcon(m_pContent->windowIcon());
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UxDialogEx::keyPressEvent(QKeyEvent* event)
{
    if (handleKeyPress(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UxDialogEx::resizeEvent(QResizeEvent* event)
{
    if (m_nInitialWidth >= 0 && m_nInitialHeight >= 0) {
        const QSize initial(m_nInitialWidth, m_nInitialHeight);
        // Cleared before resize(), which may deliver a nested resizeEvent() that must take the
        // ordinary path below. After setInitialSize(QSize(640, 480)) the first resize turns into
        // 640 x 480 and later sizes stand; a negative width or height switches this off.
        m_nInitialWidth = -1;
        m_nInitialHeight = -1;
        event->ignore();
        resize(initial);
        updateWindowMask();
        return;
    }
    updateWindowMask();
    QDialog::resizeEvent(event);
}

void UxDialogEx::closeEvent(QCloseEvent* event)
{
    if (!m_pContent) {
        QDialog::closeEvent(event);
        return;
    }
    // close() is false when the content refuses, and the wrapper then stays open too.
    if (m_pContent->close())
        event->accept();
    else
        event->ignore();
}

bool UxDialogEx::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    // False lets Qt process the message as well; true would end its handling here.
    if (UxFramelessWindow::handleNativeEvent(this, eventType, message, result))
        return false;
    return QDialog::nativeEvent(eventType, message, result);
}

void UxDialogEx::on_skinChanged(QString strSkinName)
{
    Q_UNUSED(strSkinName)
    updateWindowMask();
}

void UxDialogEx::on_languageChanged(QString strLangName)
{
    // Texts follow Qt's own language-change event.
    Q_UNUSED(strLangName)
}

void UxDialogEx::on_windowFlagChange(Qt::WindowFlags flag) { emit windowFlagChange(flag); }
