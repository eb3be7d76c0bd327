#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "core/service.h"

// Places an image of MAP_IMG_W x MAP_IMG_H into a view: scaled to fit, centred.
struct MapFit {
    double scale = 1.0;
    QPointF offset;

    static MapFit compute(double view_w, double view_h);
    QPointF to_view(QPointF image_point) const { return image_point * scale + offset; }
    double map_width() const;
    double map_height() const;
};

// A few places named together (a victory set): up to three indices.
struct PlaceSet {
    std::array<int, 3> places{};
    int count = 0;
    constexpr std::span<const int> view() const { return {places.data(), size_t(count)}; }
};

// The fixed city map. Nothing in it changes during a run.
class MapData : public Service<MapData> {
public:
    MapData();

    static constexpr int LOCATION_COUNT = 14;
    // Places with a role in the rules.
    static constexpr int PRESIDENTIAL_PALACE_INDEX = 0;
    static constexpr int PARLIAMENT_INDEX = 1;
    static constexpr int RADIO_STATION_INDEX = 4;
    static constexpr int SQUARE_INDEX = 7;
    static constexpr int UNIVERSITY_INDEX = 8;
    static constexpr int OLD_QUARTER_INDEX = 9;
    static constexpr int GARRISON_INDEX = 12; // never attacked
    static constexpr std::array<int, 3> COUP_ENTRY_POINTS{3, 5, 11};
    // The coup wins holding every place of one set; tested in this order.
    static constexpr std::array<PlaceSet, 3> COUP_VICTORY_SETS{{{{0, 4}, 2}, {{4, 13, 6}, 3}, {{0, 1}, 2}}};
    // The coup's units at the start, before a character's extra ones.
    static constexpr int COUP_STARTING_UNITS = 10;
    static constexpr double MAP_IMG_W = 1402.0;
    static constexpr double MAP_IMG_H = 1122.0;

    QStringList location_names;
    std::vector<std::vector<int>> adjacency;          // ascending neighbour lists
    static inline const std::vector<std::pair<int, int>> INITIAL_NEUTRAL{{7, 1}, {10, 1}, {4, 1}, {1, 2}, {6, 1}}; // [index, units]
    static inline const std::vector<std::pair<int, int>> INITIAL_GOVERNMENT{{13, 2}, {0, 2}, {12, 3}};

    // The map is constant data: these need no MapData object; "未知地点" for a bad index.
    static QString get_location_name(int index);
    static QString name(int index) { return get_location_name(index); }
    // A victory set's places, "总统府+广播电台".
    static QString set_names(const PlaceSet &set);
    // The name of the k-th coup entry point (COUP_ENTRY_POINTS).
    static QString entry_name(int k) { return name(COUP_ENTRY_POINTS[size_t(k)]); }
    static std::vector<int> get_neighbors(int index); // a copy the caller may change
    bool is_garrison(int index) const { return is_garrison_index(index); }
    static constexpr bool is_garrison_index(int index) { return index == GARRISON_INDEX; }

    // Allocation-free access for hot paths (the AI search); empty for a bad index.
    static std::span<const int> neighbors_view(int index);
    // The location's point on the 1402 x 1122 map image.
    static QPointF image_point(int index);
};
