#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// What the player tells the user about its own files, once each per run: an
// installation whose product files could not be read, and a settings store
// that cannot be read or written (at start, or when it fails later, a disk
// filling up say). The player goes on either way. While the program ends on
// a signal of the desktop nobody is there to answer, so nothing is shown.
class RunNotices final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunNotices)

public:
    explicit RunNotices(QWidget* pWindow, QObject* parent = nullptr);

    // The damaged installation and the store's state as the start found them.
    void tellAtStart();
    void setQuiet(bool bQuiet);

    void tellDamagedInstallation(const QStringList& listFiles);
    void tellUnusableStore(const QString& strFile);

    // The texts as shown (rich text, paths escaped).
    static QString damagedInstallationText(const QStringList& listFiles);
    static QString unusableStoreText(const QString& strFile);

private:
    void show(const QString& strText);

    QPointer<QWidget> m_pWindow;
    bool m_bQuiet = false;
    bool m_bInstallationTold = false;
    bool m_bStoreTold = false;
};
