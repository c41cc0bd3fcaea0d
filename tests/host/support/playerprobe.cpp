// Preloaded into the real host program by the end-to-end test: once the
// application object exists it answers questions about the windows on a
// local socket named by VT_PROBE_SOCKET (one line in, one JSON line out),
// so the test can find what to click and see what the user would see. It
// never clicks or types: the test's input goes through the X server.
//
//   widget <objectName>          the first such widget (a shown one first)
//   class <className>            the first widget of that class (or derived)
//   in <className> <objectName>  the first such widget inside one of that class
//   item <objectName> <text>     an item of the item view of that name
//   windows                      the shown top-level windows
//   modal                        the active modal window, if any
//   webengine                    whether the web engine was loaded when the
//                                main window was first shown, and is now
#include <QAbstractButton>
#include <QFile>
#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

// -1 until the main window is first shown, then whether the web engine's
// library was in the process at that moment.
int s_nWebEngineAtMainWindow = -1;

bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebKit");
}

// Notes the first showing of the main window; it lets every event through.
class ShowWatcher final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && s_nWebEngineAtMainWindow < 0 && watched->isWidgetType()
            && watched->inherits("MainWindowBase"))
            s_nWebEngineAtMainWindow = webEngineLoaded() ? 1 : 0;
        return false;
    }
};

QJsonArray globalRect(const QWidget* widget, const QRect& local)
{
    const QPoint topLeft = widget->mapToGlobal(local.topLeft());
    return { topLeft.x(), topLeft.y(), local.width(), local.height() };
}

QJsonObject describe(const QWidget* widget)
{
    if (!widget)
        return { { QStringLiteral("found"), false } };
    QJsonObject object {
        { QStringLiteral("found"), true },
        { QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className()) },
        { QStringLiteral("name"), widget->objectName() },
        { QStringLiteral("visible"), widget->isVisible() },
        { QStringLiteral("enabled"), widget->isEnabled() },
        { QStringLiteral("title"), widget->windowTitle() },
        { QStringLiteral("rect"), globalRect(widget, widget->rect()) },
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        object[QStringLiteral("text")] = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        object[QStringLiteral("text")] = button->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        object[QStringLiteral("text")] = edit->text();
    return object;
}

template <typename Match> QWidget* findWidget(const Match& match)
{
    QWidget* hidden = nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (!match(widget))
            continue;
        if (widget->isVisible())
            return widget;
        if (!hidden)
            hidden = widget;
    }
    return hidden;
}

QJsonObject describeItem(const QString& strView, const QString& strText)
{
    auto* view = qobject_cast<QAbstractItemView*>(
        findWidget([&strView](QWidget* widget) { return widget->objectName() == strView; }));
    if (!view || !view->model())
        return { { QStringLiteral("found"), false } };
    const QAbstractItemModel* model = view->model();
    QJsonArray texts;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        const QString strItem = index.data(Qt::DisplayRole).toString();
        texts.append(strItem);
        if (strItem != strText)
            continue;
        view->scrollTo(index);
        return {
            { QStringLiteral("found"), true },
            { QStringLiteral("visible"), view->isVisible() },
            { QStringLiteral("selected"),
                view->selectionModel() && view->selectionModel()->isSelected(index) },
            { QStringLiteral("rect"), globalRect(view->viewport(), view->visualRect(index)) },
        };
    }
    return { { QStringLiteral("found"), false }, { QStringLiteral("items"), texts } };
}

QJsonObject answer(const QString& strLine)
{
    const QString strCommand = strLine.section(QLatin1Char(' '), 0, 0);
    const QString strArg = strLine.section(QLatin1Char(' '), 1);
    if (strCommand == QLatin1String("widget"))
        return describe(findWidget([&strArg](QWidget* widget) { return widget->objectName() == strArg; }));
    if (strCommand == QLatin1String("class")) {
        const QByteArray className = strArg.toLatin1();
        return describe(
            findWidget([&className](QWidget* widget) { return widget->inherits(className.constData()); }));
    }
    if (strCommand == QLatin1String("in")) {
        const QByteArray className = strArg.section(QLatin1Char(' '), 0, 0).toLatin1();
        const QString strName = strArg.section(QLatin1Char(' '), 1);
        return describe(findWidget([&](QWidget* widget) {
            if (widget->objectName() != strName)
                return false;
            for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
                if (up->inherits(className.constData()))
                    return true;
            }
            return false;
        }));
    }
    if (strCommand == QLatin1String("item"))
        return describeItem(strArg.section(QLatin1Char(' '), 0, 0), strArg.section(QLatin1Char(' '), 1));
    if (strCommand == QLatin1String("modal"))
        return describe(QApplication::activeModalWidget());
    if (strCommand == QLatin1String("webengine"))
        return { { QStringLiteral("found"), s_nWebEngineAtMainWindow >= 0 },
            { QStringLiteral("atMainWindow"), s_nWebEngineAtMainWindow == 1 },
            { QStringLiteral("now"), webEngineLoaded() } };
    if (strCommand == QLatin1String("windows")) {
        QJsonArray windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                windows.append(describe(widget));
        }
        return { { QStringLiteral("found"), true }, { QStringLiteral("windows"), windows } };
    }
    return { { QStringLiteral("found"), false },
        { QStringLiteral("error"), QStringLiteral("unknown command") } };
}

void startProbe()
{
    const QString strName = qEnvironmentVariable("VT_PROBE_SOCKET");
    if (strName.isEmpty())
        return;
    qApp->installEventFilter(new ShowWatcher(qApp));
    auto* server = new QLocalServer(qApp);
    QLocalServer::removeServer(strName);
    if (!server->listen(strName)) {
        qWarning("player probe: cannot listen on %s", qPrintable(strName));
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->canReadLine()) {
                    const QString strLine = QString::fromUtf8(socket->readLine()).trimmed();
                    socket->write(QJsonDocument(answer(strLine)).toJson(QJsonDocument::Compact) + '\n');
                }
                socket->flush();
            });
        }
    });
}

} // namespace

// Runs inside the application object's constructor.
Q_COREAPP_STARTUP_FUNCTION(startProbe)
