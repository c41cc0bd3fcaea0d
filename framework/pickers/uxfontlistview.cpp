/*
 * Shows plain strings addressed by row number. Whether the user or setCurrentItem() moves the
 * current row, currentChanged() reports it as highlighted(), unless the list's signals are
 * blocked.
 */
#include "uxfontlistview.h"

#include <QStringListModel>

UxFontListView::UxFontListView(QWidget* parent)
    : QListView(parent)
{
    // The model lives with the dialog the list belongs to (or the list itself
    // when it has none).
    m_pModel = new QStringListModel(parent ? static_cast<QObject*>(parent) : this);
    setModel(m_pModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

UxFontListView::~UxFontListView() = default;

void UxFontListView::setStringList(const QStringList& list) { m_pModel->setStringList(list); }

int UxFontListView::count() const { return m_pModel->rowCount(); }

QString UxFontListView::currentText() const { return text(currentIndex().row()); }

QString UxFontListView::text(int i) const
{
    // With no current row currentText() passes -1, which gives an empty string here.
    if (i < 0 || i >= count())
        return QString();
    return m_pModel->data(m_pModel->index(i, 0), Qt::DisplayRole).toString();
}

// A row outside the list gives an invalid index, which clears the current row and emits no
// highlighted().
void UxFontListView::setCurrentItem(int i) { setCurrentIndex(m_pModel->index(i, 0)); }

void UxFontListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if (current.isValid())
        emit highlighted(current.row());
}
