#pragma once

#include "common/BenchMain.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QTemporaryDir>

namespace ryx::bench {

// The main() of a benchmark of windows and panels: a home of its own, the program's media
// back end (the windows and panels connect the live-video decoders), the widget
// application, the program's names and fonts.
inline int runWidgetBenchmarks(int& argc, char** argv)
{
    QTemporaryDir home;
    useHome(home);
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    nameApplication();
    registerBundledFonts();
    return runBenchmarks(argc, argv);
}

} // namespace ryx::bench
