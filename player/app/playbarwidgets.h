#pragma once

#include <QString>

#include "playbarrule.h"

class QLabel;
class QToolButton;
class UxPlaySeekingBar;

// The widgets of one play bar. The main window's form and the full-screen
// control bar's form name them alike, so one struct, built from either
// form, carries every change to both bars the same way.
struct PlayBarWidgets
{
    template <class Form> static PlayBarWidgets of(const Form& form)
    {
        PlayBarWidgets bar;
        bar.btnPlay = form.btnPlay;
        bar.btnPause = form.btnPause;
        bar.btnStop = form.btnStop;
        bar.btnPrev = form.btnPrev;
        bar.btnNext = form.btnNext;
        bar.btnNavPanel = form.btnNavPanel;
        bar.btnSnapshot = form.btnSnapshot;
        bar.btnSnapFolOpen = form.btnSnapFolOpen;
        bar.btnSpeakerOn = form.btnSpeakerOn;
        bar.btnSpeakerOff = form.btnSpeakerOff;
        bar.btnFullScreen = form.btnFullScreen;
        bar.btnRestore = form.btnRestore;
        bar.playSeekingBar = form.playSeekingBar;
        bar.previewVolume = form.previewVolume;
        bar.lblPlayPosition = form.lblPlayPosition;
        bar.lblDuration = form.lblDuration;
        bar.lblMeidaName = form.lblMeidaName;
        return bar;
    }

    // Sets what the view says and leaves the rest; a medium's name comes as
    // given.
    void show(const PlayBarView& view, const QString& strMediaText, const QString& strMediaToolTip) const;
    // The name label's text, and its tool tip shown as plain text.
    void showMediaName(const QString& strText, const QString& strToolTip) const;

    QToolButton* btnPlay = nullptr;
    QToolButton* btnPause = nullptr;
    QToolButton* btnStop = nullptr;
    QToolButton* btnPrev = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnNavPanel = nullptr;
    QToolButton* btnSnapshot = nullptr;
    QToolButton* btnSnapFolOpen = nullptr;
    QToolButton* btnSpeakerOn = nullptr;
    QToolButton* btnSpeakerOff = nullptr;
    QToolButton* btnFullScreen = nullptr;
    QToolButton* btnRestore = nullptr;
    UxPlaySeekingBar* playSeekingBar = nullptr;
    UxPlaySeekingBar* previewVolume = nullptr;
    QLabel* lblPlayPosition = nullptr;
    QLabel* lblDuration = nullptr;
    QLabel* lblMeidaName = nullptr;
};
