#pragma once

#include "framework_export.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class UxInstanceLock;
class UxWindowActivator;

// Lets one copy of a product run per user at a time. The constructor decides:
// the first copy runs and later publishes its main window; a copy started
// while another runs brings that copy's window to the front and is refused.
// The lock behind the decision dies with its process, so a copy that crashed
// never keeps the next one from running.
class FRAMEWORK_EXPORT UxSingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxSingleInstance)

public:
    // Created without parent on the first call, keyed by the product's
    // native name.
    static UxSingleInstance* instance();
    static void release();

    bool isAppRunnabled() const;

    // Publishes the native id of the widget's top-level window for later
    // copies; remembers the widget. Nothing happens when publishing fails.
    void setTopLevelWidget(QWidget* widget);
    QWidget* topLevelWidget() const;
    // Raises this copy's own remembered window.
    void bringTopLevelWidgetToFront() const;

    // The window id a refused copy found published on its own display (0
    // when none), or the one this copy published.
    quint32 publishedWindowId() const;

    // For tests: the key to use instead of the product's native name, and the
    // activator to use instead of the platform's (borrowed; null restores).
    static void setKeyForTesting(const QString& strKey);
    static void setActivatorForTesting(UxWindowActivator* pActivator);

protected:
    static UxSingleInstance* m_pInstance;

private:
    explicit UxSingleInstance(QObject* parent);
    ~UxSingleInstance() override;

    void raiseWindow(quint32 nWindow) const;

    bool m_bRunnable = true;
    std::unique_ptr<UxInstanceLock> m_pLock;
    QWidget* m_pTopLevelWidget = nullptr;
    quint32 m_nFoundWindow = 0;
};
