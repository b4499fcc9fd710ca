#pragma once

#include <QApplication>

namespace velmora::bench {

// The application object that painting text and showing windows need. The benchmarks run without
// a display, so the windows go to the offscreen platform; one object serves every benchmark.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

} // namespace velmora::bench
