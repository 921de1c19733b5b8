#include "detection/scripture/VerseIndexBuilder.h"

#include "scripture/bible/BibleService.h"

namespace ryx {

VerseIndexBuilder::VerseIndexBuilder(QObject* parent)
    : QObject(parent)
    , m_build(
          this, LatestBuild<QString, VerseIndex>::Start::AtOnce,
          [](QString& translationId) {
              // A service only this worker touches; when the translation cannot be opened
              // the index records the one the service fell back on.
              BibleService bible;
              bible.setCurrentTranslation(translationId);
              VerseIndex index;
              index.build(bible);
              return index;
          },
          [this](const VerseIndex& index) { emit built(index); }, &onWorker)
{
}

void VerseIndexBuilder::request(const QString& translationId)
{
    if (isBusy() && translationId == m_requestedId)
        return;
    m_requestedId = translationId;
    m_build.request(translationId);
}

} // namespace ryx
