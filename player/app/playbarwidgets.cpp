/*
 * Applies a play bar's view to the real widgets, the same way for whichever form the pointers came
 * from. show() hands each optional flag to a small helper that does nothing when the flag is
 * empty, so a control keeps its earlier state unless the view names it. The pointers are used
 * unchecked and must all be set, as of() does.
 */
#include "playbarwidgets.h"

#include <initializer_list>

#include <QLabel>
#include <QTextDocument>
#include <QToolButton>

#include "uxplayseekingbar.h"

namespace {

void setShown(const PlayBarView::Flag& flag, std::initializer_list<QWidget*> widgets)
{
    if (!flag)
        return;
    for (QWidget* widget : widgets)
        widget->setVisible(*flag);
}

void setEnabled(const PlayBarView::Flag& flag, std::initializer_list<QWidget*> widgets)
{
    if (!flag)
        return;
    for (QWidget* widget : widgets)
        widget->setEnabled(*flag);
}

// One of a pair shown, the other hidden.
void showPair(const PlayBarView::Flag& flag, QWidget* pFirst, QWidget* pSecond)
{
    if (!flag)
        return;
    // Both buttons follow one flag, so the pair never ends up both shown or both hidden by this
    // call.
    pFirst->setVisible(*flag);
    pSecond->setVisible(!*flag);
}

} // namespace

void PlayBarWidgets::show(
    const PlayBarView& view, const QString& strMediaText, const QString& strMediaToolTip) const
{
    showPair(view.playShown, btnPlay, btnPause);
    setEnabled(view.stopEnabled, { btnStop });
    setShown(view.prevNextShown, { btnPrev, btnNext });
    setEnabled(view.prevNextEnabled, { btnPrev, btnNext });
    setShown(view.listShown, { btnNavPanel });
    setEnabled(view.listEnabled, { btnNavPanel });
    setEnabled(view.snapshotEnabled, { btnSnapshot });
    setEnabled(view.seekEnabled, { playSeekingBar });
    showPair(view.fullScreenShown, btnFullScreen, btnRestore);
    setEnabled(view.fullScreenEnabled, { btnFullScreen, btnRestore });
    // An empty mediaName equals neither value, so the label then keeps its text.
    if (view.mediaName == MediaName::Blank)
        showMediaName(QStringLiteral("-"), QStringLiteral("-"));
    else if (view.mediaName == MediaName::Medium)
        showMediaName(strMediaText, strMediaToolTip);
}

// For a name like "<b>x</b>" the tip becomes a paragraph with the brackets escaped; its "pre"
// style keeps runs of spaces and stops wrapping.
void PlayBarWidgets::showMediaName(const QString& strText, const QString& strToolTip) const
{
    // Tool tips read markup on their own; a name that looks like markup is
    // handed over escaped, so it shows as it is.
    const QString strTip = Qt::mightBeRichText(strToolTip)
        ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(strToolTip.toHtmlEscaped())
        : strToolTip;
    lblMeidaName->setText(strText);
    lblMeidaName->setToolTip(strTip);
}
