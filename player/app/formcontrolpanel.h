#pragma once

#include <memory>

#include <QWidget>

namespace Ui {
class FormControlPanel;
}

// The floating control bar of full screen: a frameless window with the
// same controls as the main window's play bar, a seek row and a strip that
// mirrors the advertising banner. The main window reaches its form's
// widgets directly, wires them to its own slots and keeps them in step with
// the player; the bar itself only knows where it lies and which of its
// full-screen and restore buttons it shows.
class FormControlPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormControlPanel)

public:
    explicit FormControlPanel(QWidget* parent = nullptr);
    ~FormControlPanel() override;

    Ui::FormControlPanel* form() const { return m_pUi.get(); }
    // Sets the form's texts again in the current language; the main window
    // calls it on a language change and then restores what it shows.
    void retranslate();

    // The restore button in full screen, the full-screen button otherwise.
    void showFullScreenButtons(bool bFullScreen);
    // Lies across the bottom of the video on screen, at the bar's own
    // height, and belongs to the video's window so that a window manager
    // keeps it above the full-screen video.
    void placeAlongBottomOf(QWidget* pVideo);

private:
    std::unique_ptr<Ui::FormControlPanel> m_pUi;
};
