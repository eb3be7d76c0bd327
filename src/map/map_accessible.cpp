/*
 * Presents the map to assistive tools as a group with one button for each location. install()
 * registers a factory that wraps a MapRenderer in a view object, and the view registers a place
 * object per index and keeps their ids. Questions from a tool go from the view to a place, which
 * reads the map's current state, and a press goes back into the map. In the other direction the
 * map calls focus_moved() and place_changed(), which find the place through the same tree and send
 * Qt an event.
 */
#include "map/map_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "core/map_data.h"
#include "core/match_state.h"
#include "map/map_renderer.h"

namespace {
// The militia flag is tested before the controller, so a flagged place reads as neutral militia
// whatever its controller says. tr() fills %n with the unit count and picks the plural form by it.
QString owner_text(const LocationState &loc)
{
    if (loc.has_neutral_units) return MapRenderer::tr("中立，民兵 %n 个单位", nullptr, loc.units);
    if (loc.controller == Faction::NEUTRAL)
        return loc.units > 0 ? MapRenderer::tr("中立，%n 个单位", nullptr, loc.units) : MapRenderer::tr("中立，无人驻守");
    return MapRenderer::tr("%1 %n 个单位", nullptr, loc.units).arg(faction_display_name(loc.controller));
}

// One place of the map. It has no object of its own: it reads the map view
// each time it is asked, so it never tells of an old board.
class PlaceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PlaceAccessible(MapRenderer *map, int index) : map_(map), index_(index) {}

    // The QPointer turns null when the map is destroyed, so a place that a tool still holds
    // reports itself invalid instead of reaching a dead widget.
    bool isValid() const override { return !map_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return map_ ? map_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return map_ ? QAccessible::queryAccessibleInterface(map_) : nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        if (!map_) return QString();
        switch (t) {
        case QAccessible::Name: return name();
        case QAccessible::Description: return description();
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // Until the map has a fit there are no bounds to report, so the rectangle is empty.
        if (!map_ || !map_->has_fit()) return QRect();
        const QRect r = map_->location_bounds(index_);
        // Tools expect screen coordinates while the bounds are the widget's own. Moving the corner
        // is enough, as the size stays the same.
        return QRect(map_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!map_) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.focused = map_->focused_node == index_;
        // A pending target and a selected node both count as selected here; name() tells them
        // apart in words.
        s.selected = map_->pending_target == index_ || map_->selected_node == index_;
        s.invisible = !map_->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt asks for the action interface through this call; without it the press action below
        // would not be found.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Other action names are ignored, and so is a press that arrives after the map is gone.
        if (map_ && action == pressAction()) map_->press_location(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Builds the spoken name from the place, its owner and units, and at most one state. This and
    // description() use map_ unchecked because text() has tested it before calling them.
    QString name() const
    {
        // Without the MapData service the bare index stands in for the name.
        QStringList parts{MapData::exists() ? MapData::get_location_name(index_) : QString::number(index_)};
        if (const MatchState *st = map_->state())
            if (const LocationState *loc = st->location(index_)) parts << owner_text(*loc);
        // The first match wins, in the order target, selected, reachable, origin: a place that is
        // both reachable and an origin is read out as reachable only.
        if (map_->pending_target == index_) parts << tr("已选为目标");
        else if (map_->selected_node == index_) parts << tr("已选中");
        else if (std::find(map_->reachable_nodes.begin(), map_->reachable_nodes.end(), index_) !=
                 map_->reachable_nodes.end())
            parts << (map_->reachable_label.isEmpty() ? MapRenderer::tr("可选择") : map_->reachable_label);
        else if (std::find(map_->origin_nodes.begin(), map_->origin_nodes.end(), index_) != map_->origin_nodes.end())
            parts << MapRenderer::tr("可作为出发地");
        return parts.join(tr("，"));
    }
    // The tooltip's lines as plain text: roads and the place's part in the rules.
    QString description() const
    {
        // Matches lower-case tags with or without a value: "[color=#ffffff]Road[/color]" becomes
        // "Road", while "[3]" stays. Being static, the pattern is built once.
        static const QRegularExpression tags(QStringLiteral("\\[/?[a-z]+(=[^\\]]*)?\\]"));
        QString tip = map_->tooltip_text(index_);
        tip.remove(tags);
        QStringList lines = tip.split(QLatin1Char('\n'));
        // A tooltip of one line leaves nothing after this, so the description is then empty.
        if (!lines.isEmpty()) lines.removeFirst(); // the name, already said
        return lines.join(tr("；"));
    }

    QPointer<MapRenderer> map_;
    int index_;
};

// The interface of the map widget itself. It offers the places as its children in place of what
// QAccessibleWidget would list.
class MapViewAccessible : public QAccessibleWidget {
public:
    explicit MapViewAccessible(MapRenderer *map) : QAccessibleWidget(map, QAccessible::Grouping)
    {
        // Qt's cache owns each place once it is registered, so just the ids are kept. They are
        // pushed in index order, which is what lets child() use a location index directly.
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
            ids_.push_back(QAccessible::registerAccessibleInterface(new PlaceAccessible(map, i)));
    }
    ~MapViewAccessible() override
    {
        // The places are not QObjects that Qt could follow, so they would stay in its cache if
        // they were not deleted here.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return tr("城市地图");
        if (t == QAccessible::Description) return tr("%1 个地点").arg(ids_.size());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(ids_.size()); }
    QAccessibleInterface *child(int index) const override
    {
        // childAt() and focusChild() pass the map's indices on unchecked; one that names no place,
        // such as -1, becomes null here.
        if (index < 0 || index >= int(ids_.size())) return nullptr;
        return QAccessible::accessibleInterface(ids_[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compares pointers, which works because an id keeps giving the one object registered
        // under it.
        for (size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The cast holds because the constructor accepts nothing but a MapRenderer. The point
        // arrives in screen coordinates and is mapped to the widget before the hit test.
        auto *map = static_cast<MapRenderer *>(widget());
        return child(map->hit_test(map->mapFromGlobal(QPointF(x, y))));
    }
    QAccessibleInterface *focusChild() const override
    {
        return child(static_cast<MapRenderer *>(widget())->focused_node);
    }

private:
    std::vector<QAccessible::Id> ids_;
};

// Qt hands the factory a class name as text, so renaming MapRenderer means changing this string
// too. Null tells Qt that the object is not handled here.
QAccessibleInterface *factory(const QString &class_name, QObject *object)
{
    if (class_name == QLatin1String("MapRenderer"))
        if (auto *map = qobject_cast<MapRenderer *>(object)) return new MapViewAccessible(map);
    return nullptr;
}

// Asking Qt for the map's interface builds the view and its places the first time; later calls get
// the cached one. An index out of range gives null.
QAccessibleInterface *place(MapRenderer *map, int index)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(map);
    return view ? view->child(index) : nullptr;
}
}

namespace MapAccessible {
void install()
{
    // The initialiser of a local static runs once, so repeated calls install a single factory.
    static const bool once = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)once;
}

void focus_moved(MapRenderer *map, int index)
{
    // Only when something listens: building the tree costs a little on every move.
    if (!QAccessible::isActive()) return;
    // An index that names no place gives null, and no event is sent.
    if (QAccessibleInterface *iface = place(map, index)) {
        QAccessibleEvent ev(iface, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
}

void place_changed(MapRenderer *map, int index)
{
    if (!QAccessible::isActive()) return;
    // A negative index means the whole map, from 0 to LOCATION_COUNT - 1; index 5 runs once, for i
    // = 5.
    for (int i = index < 0 ? 0 : index; i < (index < 0 ? MapData::LOCATION_COUNT : index + 1); ++i) {
        if (QAccessibleInterface *iface = place(map, i)) {
            // Owner, unit count and selection are all part of the name, so a change to one of them
            // is announced as a changed name.
            QAccessibleEvent ev(iface, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&ev);
        }
    }
}
}
