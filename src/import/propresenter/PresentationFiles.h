#pragma once

#include <QString>
#include <QStringList>

namespace ryx::propresenter {

// Every presentation file (".pro" or ".pro7", any case) below folder at any depth,
// leaving out those with an underscore prefix; sorted without regard to case. Walks by
// the rules of FolderWalk.h.
QStringList findPresentationFiles(const QString& folder);

// The complete base name starts with "_": a file ProPresenter keeps for itself.
bool hasUnderscorePrefix(const QString& path);

} // namespace ryx::propresenter
