/*
 * Plays a fixed list of phrases from a repeating timer. The timer exists only between start and
 * stop, so the pointer to it is also the running state.
 */
#include "speech/SamplePhrasesTranscriber.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace ryx {

SamplePhrasesTranscriber::SamplePhrasesTranscriber(QObject* parent)
    : Transcriber(parent)
    , m_phrases{u"amazing grace how sweet the sound"_s,
                u"that saved a wretch like me"_s,
                u"i once was lost but now am found"_s,
                u"turn with me to john chapter three verse sixteen"_s,
                u"for god so loved the world"_s,
                u"great is thy faithfulness"_s,
                u"let us read from romans eight twenty eight"_s}
{
}

SamplePhrasesTranscriber::~SamplePhrasesTranscriber() = default;

void SamplePhrasesTranscriber::start()
{
    // A second start while running changes nothing and doesn't go back to the first phrase.
    if (m_timer)
        return;
    m_index = 0;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_intervalMs);
    connect(m_timer, &QTimer::timeout, this, &SamplePhrasesTranscriber::tick);
    m_timer->start();
}

void SamplePhrasesTranscriber::stop()
{
    if (!m_timer)
        return;
    m_timer->stop();
    // stop may be called from a handler of this timer's own tick.
    m_timer->deleteLater();
    // Cleared at once, so a new start can make its own timer while the old one awaits deletion.
    m_timer = nullptr;
}

void SamplePhrasesTranscriber::tick()
{
    const QString phrase = m_phrases.at(static_cast<qsizetype>(m_index % m_phrases.size()));
    // Advanced before the signals, so a handler that stops and restarts keeps the index at 0.
    ++m_index;
    emit partial(phrase);
    emit finalText(phrase);
}

} // namespace ryx
