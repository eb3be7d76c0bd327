#pragma once

class MapRenderer;

// What a screen reader hears of the map: a group with one child for each
// place, named with its owner, units, militia and part in the selection now,
// pressed like a click, focused where the keyboard's ring is.
namespace MapAccessible {
// Installs the interface factory; safe to call any number of times.
void install();
// Tell assistive technology that the ring moved to `index` (-1: off the map).
void focus_moved(MapRenderer *map, int index);
// Tell it that what `index` says has changed (-1: every place).
void place_changed(MapRenderer *map, int index);
}
