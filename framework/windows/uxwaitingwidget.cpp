/*
 * Plays an animated picture over the whole dialog and holds the dialog open until its owner
 * releases it. A new path builds a new movie, while a resize fits the label and the existing movie
 * to the new size and restarts it. Closing runs through done, accept and reject, which share the
 * flag that closeDialog raises.
 */
#include "uxwaitingwidget.h"
#include "ui_uxwaitingwidget.h"

#include <QEvent>
#include <QMovie>

UxWaitingWidget::UxWaitingWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::UxWaitingWidget>())
{
    ui->setupUi(this);
    // Keeps the picture behind the other children, as it covers the whole dialog.
    ui->labelMovie->lower();
    ui->labelMovie->setGeometry(rect());
}

UxWaitingWidget::~UxWaitingWidget()
{
    if (m_pMovie) {
        m_pMovie->stop();
        ui->labelMovie->setMovie(nullptr);
    }
}

QString UxWaitingWidget::waitingImage() const { return m_strWaitingImage; }

void UxWaitingWidget::setWaitingImage(const QString& strPath)
{
    m_strWaitingImage = strPath;
    if (m_pMovie) {
        m_pMovie->stop();
        ui->labelMovie->setMovie(nullptr);
        m_pMovie.reset();
    }
    m_pMovie = std::make_unique<QMovie>(strPath, QByteArray());
    m_pMovie->setScaledSize(size());
    ui->labelMovie->setMovie(m_pMovie.get());
    m_pMovie->start();
}

void UxWaitingWidget::closeDialog()
{
    // Must come before accept(), which would otherwise be refused; QDialog::accept() in turn calls
    // done(), which tests the same flag.
    m_bCloseAllowed = true;
    accept();
}

void UxWaitingWidget::done(int nResult)
{
    if (m_bCloseAllowed)
        QDialog::done(nResult);
}

void UxWaitingWidget::accept()
{
    if (m_bCloseAllowed)
        QDialog::accept();
}

void UxWaitingWidget::reject()
{
    if (m_bCloseAllowed)
        QDialog::reject();
}

void UxWaitingWidget::resizeEvent(QResizeEvent* /*event*/)
{
    if (!m_pMovie)
        return;
    m_pMovie->stop();
    ui->labelMovie->setMovie(nullptr);
    ui->labelMovie->setGeometry(rect());
    m_pMovie->setScaledSize(size());
    ui->labelMovie->setMovie(m_pMovie.get());
    m_pMovie->start();
}

void UxWaitingWidget::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->labelMovie->setText(QString());
}
