#pragma once

#include "framework_export.h"

#include <memory>

#include <QLabel>

class QMovie;

// A label that plays an animated picture scaled to its own size; the skin
// names the picture through movieImage.
class FRAMEWORK_EXPORT UxWaitingBar : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWaitingBar)
    Q_PROPERTY(
        QString movieImage READ movieImage WRITE setMovieImage DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit UxWaitingBar(QWidget* parent = nullptr);
    ~UxWaitingBar() override;

    QString movieImage() const;
    // A path that names no readable animation leaves the label empty.
    void setMovieImage(const QString& strPath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_strMovieImage;
    std::unique_ptr<QMovie> m_pMovie;
};
