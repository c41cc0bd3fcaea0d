#include "uxsingleinstance.h"

#include <QWidget>

#include "uxinstancelock.h"
#include "uxproductinfo.h"
#include "uxwindowactivator.h"

UxSingleInstance* UxSingleInstance::m_pInstance = nullptr;

namespace {
QString s_strTestKey;
UxWindowActivator* s_pTestActivator = nullptr;
} // namespace

UxSingleInstance* UxSingleInstance::instance()
{
    if (!m_pInstance)
        m_pInstance = new UxSingleInstance(nullptr);
    return m_pInstance;
}

void UxSingleInstance::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void UxSingleInstance::setKeyForTesting(const QString& strKey) { s_strTestKey = strKey; }

void UxSingleInstance::setActivatorForTesting(UxWindowActivator* pActivator)
{
    s_pTestActivator = pActivator;
}

UxSingleInstance::UxSingleInstance(QObject* parent)
    : QObject(parent)
{
    const QString strKey
        = s_strTestKey.isEmpty() ? UxProductInfo::instance()->productNativeName() : s_strTestKey;
    m_pLock = std::make_unique<UxInstanceLock>(strKey);
    if (!m_pLock->openRecord()) {
        m_bRunnable = false;
        return;
    }
    switch (m_pLock->tryAcquire()) {
    case UxInstanceLock::Result::Acquired:
        // A copy that died before us may have left its window id behind.
        m_pLock->writeWindow(0, UxWindowActivator::currentDisplay());
        return;
    case UxInstanceLock::Result::Failed:
        // Without a working lock nobody can be kept out; run, as when no
        // other copy is found.
        return;
    case UxInstanceLock::Result::HeldElsewhere:
        break;
    }
    // An id published by a copy on another X server of this user (a local
    // and a remote desktop share the runtime folder) names some other
    // window here, or none: it is not raised.
    m_nFoundWindow = m_pLock->readWindow(UxWindowActivator::currentDisplay());
    raiseWindow(m_nFoundWindow);
    m_bRunnable = false;
}

UxSingleInstance::~UxSingleInstance() = default;

bool UxSingleInstance::isAppRunnabled() const { return m_bRunnable; }

void UxSingleInstance::setTopLevelWidget(QWidget* widget)
{
    if (!widget || !m_pLock || !m_pLock->isAcquired())
        return;
    const auto nWindow = static_cast<quint32>(widget->window()->winId());
    if (!m_pLock->writeWindow(nWindow, UxWindowActivator::currentDisplay()))
        return;
    m_pTopLevelWidget = widget;
    m_nFoundWindow = nWindow;
}

QWidget* UxSingleInstance::topLevelWidget() const { return m_pTopLevelWidget; }

void UxSingleInstance::bringTopLevelWidgetToFront() const
{
    if (m_pTopLevelWidget)
        raiseWindow(static_cast<quint32>(m_pTopLevelWidget->window()->winId()));
}

quint32 UxSingleInstance::publishedWindowId() const { return m_nFoundWindow; }

void UxSingleInstance::raiseWindow(quint32 nWindow) const
{
    if (nWindow == 0)
        return;
    if (s_pTestActivator) {
        s_pTestActivator->bringToFront(nWindow);
        return;
    }
    UxWindowActivator::create()->bringToFront(nWindow);
}
