#pragma once

#include <QPixmap>

// The title screen's background. Decoding the full-size image is the largest
// piece of the game's own start-up, so main() starts it on a worker thread
// while Qt is still setting up; the first title screen goes out without it
// and takes the picture on the next turn of the loop.
namespace TitleBackground {
// Starts decoding on a worker thread; a second call does nothing.
void prefetch();
// True from a prefetch until its picture is taken.
bool pending();
// The prefetched picture (waited for if still decoding, handed over once)
// or, with none pending, a load on the spot. Null when the file is missing.
QPixmap take();
}
