#pragma once

#include <vector>

#include "core/event_card.h"
#include "core/service.h"

class EventDatabase : public Service<EventDatabase> {
public:
    EventDatabase();

    // The lists themselves, never copies: a scheduled card is the catalogue's record.
    const std::vector<EventCard> &get_coup_events() const { return coup_events; }
    const std::vector<EventCard> &get_government_events() const { return government_events; }
    // Either list; nullptr for an unknown id.
    const EventCard *find_event(const QString &id) const;

private:
    std::vector<EventCard> coup_events;
    std::vector<EventCard> government_events;
};
