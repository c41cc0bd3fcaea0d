#pragma once

// Previous and next title and chapter: where each command goes from the
// engine's current title and chapter, and which of the commands are open.
// A command is open only when it would go somewhere, and never while the
// Blu-ray menu is shown.
class TitleChapterNavigation final
{
public:
    TitleChapterNavigation() = delete;

    // Where a command goes; -1: nowhere.
    static int previousChapter(int nChapter);
    static int nextChapter(int nChapter, int nChapterCount);
    static int previousTitle(int nTitle);
    static int nextTitle(int nTitle, int nTitleCount);

    struct Place
    {
        bool bDiscOpened = false;
        bool bIdle = true;
        bool bMenuShown = false;
        int nTitle = -1;
        int nTitleCount = 0;
        int nChapter = -1;
        // Of the title whose id is nTitle; -1 when the titles hold no such
        // title.
        int nChapterCount = -1;
    };
    enum class Button
    {
        Open,
        Closed,
        // Left as it is: a disc whose titles do not hold the current title.
        Keep
    };
    struct Buttons
    {
        Button previousTitle = Button::Closed;
        Button nextTitle = Button::Closed;
        Button previousChapter = Button::Closed;
        Button nextChapter = Button::Closed;
    };
    static Buttons buttons(const Place& place);
};
