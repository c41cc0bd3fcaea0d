#include "framework.h"

#include <QApplication>

QNetworkAccessManager* Framework::m_pNAM = nullptr;
UxApplicationUpdate* Framework::m_pUpdater = nullptr;
UxMainWindow* Framework::m_pMainWnd = nullptr;
UxAppAvailableCheck* Framework::m_pAppAvailable = nullptr;
QStyle* Framework::m_pPlatformStyle = nullptr;
int Framework::m_nMode = 0;
bool Framework::m_bWin8 = false;
bool Framework::m_bShown = true;
QString Framework::m_strCustomBrand;
bool Framework::m_bComInitialized = false;
bool Framework::m_bInitialized = false;

int Framework::mode()
{
    return m_nMode;
}

void Framework::disableUIEffect()
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
}

QNetworkAccessManager* Framework::networkAccessManager()
{
    return m_pNAM;
}

UxApplicationUpdate* Framework::applicationUpdate()
{
    return m_pUpdater;
}

UxAppAvailableCheck* Framework::appAvailableCheck()
{
    return m_pAppAvailable;
}

UxMainWindow* Framework::uxMainWindow()
{
    return m_pMainWnd;
}

void Framework::setUxMainWindow(UxMainWindow* pWindow)
{
    m_pMainWnd = pWindow;
}

bool Framework::isAboutIcnShow()
{
    return m_bShown;
}

void Framework::setAboutIcnShow(bool bShow)
{
    m_bShown = bShow;
}

bool Framework::setCustomBrandBeforeInit(const QString& strBrand)
{
    if (strBrand.isEmpty())
        return false;
    m_strCustomBrand = strBrand;
    return true;
}
