/*
 * Works out the neighbouring title and chapter by zero-based number and derives the button states
 * from the same functions, so an open button has a target.
 */
#include "titlechapternavigation.h"

int TitleChapterNavigation::previousChapter(int nChapter) { return nChapter > 0 ? nChapter - 1 : -1; }

int TitleChapterNavigation::nextChapter(int nChapter, int nChapterCount)
{
    // Of 5 chapters, 3 leads to 4 and 4 leads nowhere.
    return nChapter < nChapterCount - 1 ? nChapter + 1 : -1;
}

int TitleChapterNavigation::previousTitle(int nTitle) { return nTitle > 0 ? nTitle - 1 : -1; }

int TitleChapterNavigation::nextTitle(int nTitle, int nTitleCount)
{
    return nTitle + 1 < nTitleCount ? nTitle + 1 : -1;
}

TitleChapterNavigation::Buttons TitleChapterNavigation::buttons(const Place& place)
{
    Buttons result;
    if (!place.bDiscOpened || place.bIdle || place.bMenuShown)
        return result;
    const auto open = [](int nTarget) { return nTarget >= 0 ? Button::Open : Button::Closed; };
    result.previousTitle = open(previousTitle(place.nTitle));
    result.nextTitle = open(nextTitle(place.nTitle, place.nTitleCount));
    // The unknown count must be caught here: nextChapter() would answer -1 for it and close a
    // button that should stay as it is.
    if (place.nChapterCount < 0) {
        result.previousChapter = Button::Keep;
        result.nextChapter = Button::Keep;
    } else {
        result.previousChapter = open(previousChapter(place.nChapter));
        result.nextChapter = open(nextChapter(place.nChapter, place.nChapterCount));
    }
    return result;
}
