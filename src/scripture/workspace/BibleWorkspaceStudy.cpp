// The Bible workspace's way into the scripture study window.
#include "scripture/workspace/BibleWorkspace.h"

#include "scripture/study/ScriptureStudyDialog.h"

namespace ryx {

void BibleWorkspace::showScriptureStudyDialog(const QString& studyBook, int studyChapter, int studyVerse)
{
    auto* dialog = new ScriptureStudyDialog(engine, &bible, {studyBook, studyChapter, studyVerse}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString before = bible.currentTranslation();
    dialog->exec();
    // The study window shares the service: a translation chosen there is current here too.
    if (bible.currentTranslation() != before)
        showCurrentTranslation();
}

} // namespace ryx
