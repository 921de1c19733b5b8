#include "services/DetectionQuality.h"

using namespace Qt::StringLiterals;

namespace ryx {

DetectionQuality& DetectionQuality::instance()
{
    static DetectionQuality quality;
    return quality;
}

void DetectionQuality::record(const QString& call, const QVariantList& args)
{
    if (m_recorder)
        m_recorder(call, args);
}

void DetectionQuality::detectStart(const QString& engine, const QString& model, const QString& mode,
                                   const QString& language)
{
    record(u"detectStart"_s, {engine, model, mode, language});
}

void DetectionQuality::detectStop(const QString& reason)
{
    record(u"detectStop"_s, {reason});
}

void DetectionQuality::detectMatch(int cueIndex, const QString& title, const QString& cueKind, double confidence)
{
    record(u"detectMatch"_s, {cueIndex, title, cueKind, confidence});
}

void DetectionQuality::cueChange(int cueIndex, const QString& cueKind)
{
    record(u"cueChange"_s, {cueIndex, cueKind});
}

void DetectionQuality::noteFinalTranscript()
{
    record(u"noteFinalTranscript"_s, {});
}

void DetectionQuality::engineHealth(double rtf, int drops, int emptyRounds, int reconnects)
{
    record(u"engineHealth"_s, {rtf, drops, emptyRounds, reconnects});
}

} // namespace ryx
