/*
 * Plays an animated picture in a label, building a new movie for each path and, on a resize,
 * detaching, rescaling and restarting the one it has.
 */
#include "uxwaitingbar.h"

#include <QMovie>

UxWaitingBar::UxWaitingBar(QWidget* parent)
    : QLabel(parent)
{
}

UxWaitingBar::~UxWaitingBar()
{
    if (m_pMovie) {
        m_pMovie->stop();
        // The movie is destroyed before the QLabel base, which does not own it, so the label lets
        // go first.
        setMovie(nullptr);
    }
}

QString UxWaitingBar::movieImage() const { return m_strMovieImage; }

void UxWaitingBar::setMovieImage(const QString& strPath)
{
    m_strMovieImage = strPath;
    if (m_pMovie) {
        m_pMovie->stop();
        setMovie(nullptr);
        m_pMovie.reset();
    }
    // The format is read from the content, whatever the file is called.
    m_pMovie = std::make_unique<QMovie>(strPath, QByteArray());
    m_pMovie->setScaledSize(size());
    setMovie(m_pMovie.get());
    m_pMovie->start();
}

void UxWaitingBar::resizeEvent(QResizeEvent* /*event*/)
{
    if (!m_pMovie)
        return;
    m_pMovie->stop();
    setMovie(nullptr);
    m_pMovie->setScaledSize(size());
    setMovie(m_pMovie.get());
    m_pMovie->start();
}
