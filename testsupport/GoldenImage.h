#pragma once
// A window's look against an image recorded from it earlier, pixel for pixel.
//
// The recorded images live in the source tree. When a change of the look is
// intended, record them anew by running the test with GOLDEN_UPDATE=1; the
// test then writes every image it compares and passes.

#include <QString>

class QWidget;
// Lets the window finish what it left for later (layout, repaints), then
// compares a grab of it with the recorded image <directory>/<name>.png. On a
// difference it writes the grab and a map of the differing pixels (red) into
// the test's working directory, as <name>.actual.png and <name>.diff.png,
// and says in `why` how many pixels differ and where the first one is.
bool LooksAsRecorded(QWidget* window, const QString& directory, const QString& name, QString* why);
