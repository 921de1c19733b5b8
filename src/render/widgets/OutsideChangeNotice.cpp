/*
 * Words and shows the outcome of a change that reached an editor from another window. An editor
 * classifies its merge with mergeOutcome, turns the result into a sentence with
 * outsideChangeNotice and puts that into the label. SavedTogether never comes from mergeOutcome,
 * so a caller that has saved both sides passes it itself.
 */
#include "render/widgets/OutsideChangeNotice.h"

#include <QCoreApplication>
#include <QLabel>

namespace ryx {

OutsideChangeOutcome mergeOutcome(bool editedHere, bool overlapped)
{
    // Without edits here there is nothing to overlap, so the second flag is ignored: (false, true)
    // still gives Shown.
    if (!editedHere)
        return OutsideChangeOutcome::Shown;
    return overlapped ? OutsideChangeOutcome::Overlapped : OutsideChangeOutcome::Merged;
}

QString outsideChangeNotice(const QString& record, OutsideChangeOutcome outcome)
{
    const char* const context = "OutsideChangeNotice";
    // There is no default case, so a compiler can warn when an enumerator is added without a
    // sentence. The record is filled in after translation, which lets each language place %1 where
    // it needs it.
    switch (outcome) {
    case OutsideChangeOutcome::Shown:
        return QCoreApplication::translate(context, "%1 was changed in another window. Its changes are shown here.")
            .arg(record);
    case OutsideChangeOutcome::Merged:
        return QCoreApplication::translate(context, "%1 was changed in another window while you were editing it. "
                                                    "Its changes are shown here, and your own changes are kept: "
                                                    "save to keep both.")
            .arg(record);
    case OutsideChangeOutcome::Overlapped:
        return QCoreApplication::translate(context, "%1 was changed in another window while you were editing it. "
                                                    "Where you both changed the same thing, the other change is "
                                                    "shown: check it, then save. Your other changes are kept.")
            .arg(record);
    case OutsideChangeOutcome::SavedTogether:
        return QCoreApplication::translate(context, "%1 was changed in another window while you were editing it. "
                                                    "Its changes were saved together with yours.")
            .arg(record);
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

QLabel* makeOutsideChangeNoticeLabel(const QString& objectName)
{
    auto* notice = new QLabel;
    notice->setObjectName(objectName);
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("background:#3a2a05;color:white;padding:6px 12px;"));
    // Hidden explicitly, so showing the parent does not bring it up; the editor has to show it.
    notice->setVisible(false);
    return notice;
}

} // namespace ryx
