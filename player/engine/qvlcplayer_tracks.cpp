// Tracks, titles and chapters of the current media.
#include "qvlcplayer.h"

#include <chrono>
#include <thread>

#include <QMutexLocker>

#include "vlcapi.h"
#include "vlccommandthread.h"
#include "vlcmedialocation.h"
#include "vlctitlenames.h"

namespace {

// How long a track chosen during a disc's new start waits for the new input
// to have it.
constexpr int kTrackWaitMs = 15000;

// Guard used by currentTrack and setTrack: once it passes, trackListFor cannot return null, so
// both dereference the list without a further check.
bool isTrackType(int type)
{
    return type == QVlcPlayer::TrackType_Video || type == QVlcPlayer::TrackType_Audio
        || type == QVlcPlayer::TrackType_Subtitle;
}

} // namespace

// Takes no lock itself, so the caller must make sure that nobody reads the lists meanwhile.
void QVlcPlayer::clearTrackLists()
{
    freeTrackList(m_lstVideoTracks);
    freeTrackList(m_lstAudioTracks);
    freeTrackList(m_lstSubtitleTracks);
}

// Called by the event handler with the lock held and the three lists empty.
bool QVlcPlayer::loadTracks()
{
    libvlc_media_player_t* player = m_pLibvlcPlayer.get();
    const int videoCount = m_api->videoTrackCount(player);
    // libvlc counts its "Disable" entry, so a real video track makes it 2.
    m_bHasVideo = videoCount > 1;
    m_bVideoSizePending = m_bHasVideo;
    m_szLastVideo = QSize(0, 0);

    // The lists own these heap objects until freeTrackList deletes them. The id stored is libvlc's
    // own, which need not match the position in the list.
    const auto fill = [&](VlcApi::TrackKind kind, QList<TrackInfo*>& list) {
        for (const VlcApi::TrackDescription& d : m_api->tracks(player, kind))
            list.append(new TrackInfo { d.id, d.name });
    };
    fill(VlcApi::Video, m_lstVideoTracks);
    fill(VlcApi::Audio, m_lstAudioTracks);
    fill(VlcApi::Subtitle, m_lstSubtitleTracks);
    return true;
}

// Called by the event handler with the lock held, once per media.
bool QVlcPlayer::loadTitles(bool& bDiscLocation)
{
    // Stays false on the early return and turns true only after the titles are loaded, while the
    // return value is true on both paths.
    bDiscLocation = false;
    if (!VlcMediaLocation::isDiscLocation(m_strMrl))
        return true; // files and audio CDs have no titles
    libvlc_media_player_t* player = m_pLibvlcPlayer.get();
    const QList<VlcApi::TitleDescription> titles = m_api->titles(player);
    for (int t = 0; t < titles.size(); ++t) {
        const VlcApi::TitleDescription& desc = titles.at(t);
        auto* title = new TitleInfo;
        // The index in libvlc's title list serves as id, as the argument for the chapter query and
        // as position in m_lstTitles, so currentTitle() can index that list directly. Skipping an
        // entry here would break the match.
        title->id = t;
        title->isMenu = desc.isMenu;
        title->length = desc.durationMs;
        // The visible number is one above the index: index 0 with a length of 5400000 ms becomes
        // timeName(1, 5400000). A title of length 0 has no time to show and keeps part of libvlc's
        // name.
        title->name = title->length != 0 ? VlcTitleNames::timeName(t + 1, title->length)
                                         : VlcTitleNames::afterFirstBlank(desc.name);
        const QList<VlcApi::ChapterDescription> chapters = m_api->chapters(player, t);
        for (int k = 0; k < chapters.size(); ++k) {
            auto* chapter = new ChapterInfo;
            chapter->id = k;
            chapter->startTime = chapters.at(k).offsetMs;
            // A start of 0 is a real time, so -1 is what marks an unknown one here; such a chapter
            // keeps libvlc's name, and setChapter later refuses it.
            chapter->name = chapter->startTime != -1 ? VlcTitleNames::timeName(k + 1, chapter->startTime)
                                                     : chapters.at(k).name;
            title->chapters.append(chapter);
        }
        m_lstTitles.append(title);
    }
    bDiscLocation = true;
    return true;
}

// The result points at one of the lists passed in, not at a copy, so callers hold m_mutex for as
// long as they read through it.
static const QList<TrackInfo*>* trackListFor(int type, const QList<TrackInfo*>& video,
    const QList<TrackInfo*>& audio, const QList<TrackInfo*>& subtitle)
{
    switch (type) {
    case QVlcPlayer::TrackType_Video:
        return &video;
    case QVlcPlayer::TrackType_Audio:
        return &audio;
    case QVlcPlayer::TrackType_Subtitle:
        return &subtitle;
    default:
        return nullptr;
    }
}

// Appends copies that the caller owns and leaves earlier entries in place; an unknown type adds
// nothing. The id in a copy is the list position, the number that setTrack expects and
// currentTrack returns, not libvlc's id.
void QVlcPlayer::getTracks(int type, QList<TrackInfo*>& tracks) const
{
    QMutexLocker lock(&m_mutex);
    const QList<TrackInfo*>* list
        = trackListFor(type, m_lstVideoTracks, m_lstAudioTracks, m_lstSubtitleTracks);
    if (!list)
        return;
    for (int i = 0; i < list->size(); ++i)
        tracks.append(new TrackInfo { i, list->at(i)->name });
}

void QVlcPlayer::freeTrackList(QList<TrackInfo*>& tracks)
{
    qDeleteAll(tracks);
    tracks.clear();
}

// Translates libvlc's track id back to a list position. With ids -1, 3 and 5 in the list, a
// current id of 5 gives position 2. An id of -1 is searched for like the others, so it gives 0
// here, and -1 comes back only when no entry matches.
int QVlcPlayer::currentTrack(int type) const
{
    if (!m_pLibvlcPlayer || !isTrackType(type))
        return -1;
    // While libvlc stops there is no input; libvlc would name none (-1).
    const int id = isStopping() ? -1 : m_api->currentTrack(m_pLibvlcPlayer.get(), VlcApi::TrackKind(type));
    QMutexLocker lock(&m_mutex);
    const QList<TrackInfo*>* list
        = trackListFor(type, m_lstVideoTracks, m_lstAudioTracks, m_lstSubtitleTracks);
    for (int i = 0; i < list->size(); ++i) {
        if (list->at(i)->id == id)
            return i;
    }
    return -1;
}

bool QVlcPlayer::setTrack(int type, int position)
{
    if (!m_pLibvlcPlayer || !isTrackType(type))
        return false;
    // Stopping with nothing to follow, there is no input to select a track
    // on; a disc's input that starts again has one soon.
    if (isStopping() && !m_worker->isBusy())
        return false;
    int id = 0;
    {
        QMutexLocker lock(&m_mutex);
        const QList<TrackInfo*>* list
            = trackListFor(type, m_lstVideoTracks, m_lstAudioTracks, m_lstSubtitleTracks);
        if (position < 0 || position >= list->size())
            return false;
        id = list->at(position)->id;
    }
    const auto kind = VlcApi::TrackKind(type);
    // A disc's input may be starting again at a new place, or have started
    // without its tracks yet: the choice then waits for it, and for the
    // track to be there in the new input, so that it is neither made on the
    // input that goes nor lost before the new one has its tracks.
    const bool bBusy = m_worker->isBusy();
    if (bBusy || m_api->setTrack(m_pLibvlcPlayer.get(), kind, id) != 0) {
        if (!bBusy && !m_bBluRayMode)
            return false;
        const quint64 job = m_nLastJob + 1;
        post([this, job, kind, id] {
            for (int waited = 0; waited < kTrackWaitMs; waited += 10) {
                {
                    // Stopped by the user meanwhile: no input will come.
                    QMutexLocker lock(&m_mutex);
                    if (m_nState == PlayState_Stopped)
                        return;
                }
                if (isSuperseded(job) || m_api->setTrack(m_pLibvlcPlayer.get(), kind, id) == 0)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    if (type == TrackType_Video) {
        QMutexLocker lock(&m_mutex);
        if (m_bHasVideo)
            m_bVideoSizePending = true;
    }
    return true;
}

int QVlcPlayer::currentTitle() const
{
    if (!m_pLibvlcPlayer)
        return -1;
    // While libvlc stops there is no input to ask; a disc started again
    // plays the title the engine started it at.
    const int vlcTitle = isStopping() ? -1 : m_api->currentTitle(m_pLibvlcPlayer.get());
    QMutexLocker lock(&m_mutex);
    return VlcEngineDecisions::title(factsLocked(), vlcTitle);
}

bool QVlcPlayer::setTitle(int title)
{
    if (!m_pLibvlcPlayer)
        return false;
    const qint64 now = m_api->clockMs();
    VlcRestart restart = VlcRestart::InPlace;
    {
        QMutexLocker lock(&m_mutex);
        if (title < 0 || title >= m_lstTitles.size())
            return false;
        VlcEngineFacts facts = factsLocked();
        restart = VlcEngineDecisions::titleChanged(facts, title, m_lstTitles.at(title)->length, now);
        storeLocked(facts);
    }
    if (restart != VlcRestart::InPlace)
        restartDisc(title, -1, restart == VlcRestart::ToPause);
    else
        runInOrder([this, title](libvlc_media_player_t* player) { m_api->setTitle(player, title); });
    return true;
}

// Appends deep copies that share no pointers with m_lstTitles, so the caller must free titles and
// chapters itself. Lengths are handed out as 0; the names already carry the times.
void QVlcPlayer::getTitles(QList<TitleInfo*>& titles) const
{
    QMutexLocker lock(&m_mutex);
    for (const TitleInfo* title : m_lstTitles) {
        auto* copy = new TitleInfo;
        copy->id = title->id;
        copy->isMenu = title->isMenu;
        copy->name = title->name;
        copy->length = 0;
        for (const ChapterInfo* chapter : title->chapters)
            copy->chapters.append(new ChapterInfo { chapter->id, chapter->name, 0 });
        titles.append(copy);
    }
}

void QVlcPlayer::freeTitleList(QList<TitleInfo*>& titles)
{
    // Chapters go first, because the pointers to them are held in the titles.
    for (TitleInfo* title : titles)
        qDeleteAll(title->chapters);
    qDeleteAll(titles);
    titles.clear();
}

int QVlcPlayer::currentChapter() const
{
    if (!m_pLibvlcPlayer)
        return -1;
    const int n = currentTitle();
    if (n < 0)
        return -1;
    const qint64 vlcTime = m_api->time(m_pLibvlcPlayer.get());
    const qint64 now = m_api->clockMs();
    QList<qint64> starts;
    qint64 t = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (n < 0 || n >= m_lstTitles.size())
            return -1;
        // On a disc libvlc's time is its read-ahead; the position is the engine's.
        t = VlcEngineDecisions::position(factsLocked(), vlcTime, now);
        for (const ChapterInfo* chapter : m_lstTitles.at(n)->chapters)
            starts.append(chapter->startTime);
    }
    return VlcTitleNames::chapterAt(starts, t);
}

bool QVlcPlayer::setChapter(int chapter)
{
    if (!m_pLibvlcPlayer)
        return false;
    const int n = currentTitle();
    qint64 start = -1;
    {
        QMutexLocker lock(&m_mutex);
        if (n < 0 || n >= m_lstTitles.size())
            return false;
        const QList<ChapterInfo*>& chapters = m_lstTitles.at(n)->chapters;
        if (chapter < 0 || chapter >= chapters.size())
            return false;
        start = chapters.at(chapter)->startTime;
    }
    // A chapter without a known start cannot be sought.
    if (start < 0)
        return false;
    seekTo(start);
    return true;
}
