#pragma once

#include <QString>

class QScrollArea;
class QVBoxLayout;
class QWidget;

// What every panel page shares: the frame it is laid out in and the scroll area the
// stack shows it through. GUI thread only.
namespace ryx {

// Names the page "RightPanel" and gives it a vertical layout with margins 16 and
// `spacing`, for pages whose first row is a header of their own. Returns the layout.
QVBoxLayout* setUpPageFrame(QWidget* page, int spacing);
// The same with the section caption in the accent colour first.
QVBoxLayout* setUpCaptionedPage(QWidget* page, const QString& caption, int spacing);
// A frameless, transparent scroll area that resizes `page` to its width: pages scroll
// vertically when they must, never horizontally.
QScrollArea* wrapInScrollArea(QWidget* page);

} // namespace ryx
