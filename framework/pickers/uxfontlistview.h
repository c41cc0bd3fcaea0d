#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

// A read-only list of strings for the font dialog's family, style and size
// columns. It reports each new current row with highlighted().
class UxFontListView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxFontListView)

public:
    explicit UxFontListView(QWidget* parent);
    ~UxFontListView() override;

    QStringListModel* stringModel() const { return m_pModel; }
    // Replaces the rows; no row is current afterwards.
    void setStringList(const QStringList& list);

    int count() const;
    // The current row's string, empty when no row is current.
    QString currentText() const;
    // String i, empty for an index outside the rows.
    QString text(int i) const;
    // Makes row i current; an index outside the rows clears the current row.
    void setCurrentItem(int i);

signals:
    void highlighted(int row);

protected slots:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QStringListModel* m_pModel = nullptr;
};
